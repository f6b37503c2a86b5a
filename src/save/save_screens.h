// The save and load screens (game modes 10 and 6) and the file list they share; they talk
// to the player through notices in the message window and the list window.
#pragma once

#include <array>
#include <string>

#include "save/save_file.h"

namespace save {

// Result of savelist while the player is choosing, or after a cancel.
constexpr int kChoosing = -7;
constexpr int kListCancelled = -2;
constexpr int kSummaryUnreadable = -1;

struct FileList {
    bool active = false;
    bool openPending = false;
    // A summary could not be read: after its notice the next call takes the cancel path.
    bool cancelPending = false;
    bool saving = false;
    bool newFileChosen = false;
    int count = 0;
    std::array<int, kSlotCount> slotOfRow{};
    std::array<bool, kSlotCount> used{};
    std::array<SummaryBytes, kSlotCount> summaries{};
    std::array<std::string, kSlotCount + 1> rows;  // "文件%2d", and "新文件" when saving
    int newFileRow = 0;
    int lastShown = -2;  // the row whose description was shown last
};

struct ScreenState {
    int step = 0;
    SaveList list;
    int slot = 0;
};

struct SaveScreens {
    ScreenState save, load;
    int returnMode = 0;  // where the screen was entered from
    FileList files;
};

SaveScreens& saveScreens();
void resetSaveScreens();

// Called after a saved game has been read into the game's state (the load screen or a load
// at start-up); null: nobody listens. Installed by a higher floor at start-up.
struct LoadHooks {
    void (*gameLoaded)() = nullptr;
};
LoadHooks& loadHooks();

// After a successful load, before the day loop takes over: the scene that ran ends and the day
// loop and the place table start afresh, so that the loaded game goes as a load at start-up
// would. The player's settings and read record stay as they are.
void afterLoad();

// The file list: kChoosing, kListCancelled, kSummaryUnreadable or the chosen slot (24: the
// new-file row with every slot used).
int savelist(SaveList& list, int count, bool saving);

// SAVE and LOAD of the script: the screen takes the saved mode as its return mode.
void gotosave();
void gotoload();
// The title menu's load choice: the load screen over the wall, returning to the logo.
void gotoloadFromTitle();
void savescreen();
void loadscreen();

// Starts a run in the day loop with the save of a slot loaded, as the title's load screen
// would have left it. An empty string, or a one-line message naming the file.
std::string loadSlotAtStart(int slot);

// The notices, in GBK.
struct Notices {
    std::string checkingDisk, noDisk, diskFull, cannotSave, reallySave, overwrite, saving, saved,
        chooseSave, chooseLoad, nothingSaved, cannotLoad, loading, openFailedLoading,
        readFailedLoading, loaded, summaryUnreadable, newFileDescription, fileRow, newFileRow;
    std::array<std::string, 5> commandWords;
};
const Notices& notices();

// Shows a notice and waits in mode 11 for the click that returns to mode `back`.
void waitForClick(const std::string& notice, int back);

}  // namespace save
