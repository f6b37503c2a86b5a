// The comforts' parts as the dispatcher in comforts.cpp sees them.
#pragma once

#include <cstdint>
#include <string>

#include "shell/comforts/comforts.h"

namespace shell::comforts {

// ---- the switches ----
struct ComfortsState {
    Switches on;
};
ComfortsState& comfortsState();

// True while a page of the day loop's messages or notices waits for its confirm.
bool dayMessageWaiting();
// True while a list of choices is open on the screen.
bool menuShown();
// True while the player reads a page or chooses: where the backlog, rollback and quick save
// act.
bool pageOrMenuWaiting();

// ---- a frozen view over the picture (backlog, hidden window) ----
// The game's frame steps stay still while a view is open; the picture returns when it closes.
enum class View { None, Backlog, Hidden };
View openView();
void beginView(View view);
void endView();
void resetView();
// The picture as it was when the view opened (640 x 480 bitmap, rows bottom-up).
const uint16_t* pictureUnderView();

// ---- screenshot ----
void requestScreenshot();
// After the frame: writes a requested picture, and takes an old note off the title.
void screenshotAfterFrame();
// The folder screenshots go to: Velmoranth in the player's pictures folder.
std::string screenshotFolder();
void resetScreenshot();
// A note in the window title, taken off two seconds later.
void note(const std::string& text);

// ---- quick save and quick load ----
// F5: the game at the page or menu shown, into the quick-save file; F9: that game back.
void quickSave();
void quickLoad();
// Beside the read record; empty when the run keeps no files of the player.
std::string quickSavePath();

// ---- backlog ----
void notePageDrawn(int first, int shown, int total);
void noteVoicePlayed(int group, int number);
void openBacklog();
// Input while the backlog is open.
void backlogScroll(int pagesTowardsOlder);
void backlogKey(int vk);
// A click on a page's voice mark plays its voice again; elsewhere on a page it steps back to
// that page when rollback is on, and plays the voice when it is not.
void backlogClick(int x, int y);
void clearBacklog();
void resetBacklog();

// ---- the read record ----
// The numbered message of the loaded message block that the script shows.
void noteMessageShown(int number);
// A page step drew lines[first] to lines[first + shown - 1] of the message window.
void noteStepRead(int first, int shown);
// True when the page step now waiting had been read in an earlier showing, or is a day's
// notice.
bool waitingPageReadBefore();
// True when the last page step drew a text of the day that the script does not wait for
// (the place's notice, an inline text), as against a numbered message or a screen's notice.
bool dayNoticeShown();
// True when the last page step drew the scenario's own text: a numbered message or a day's
// notice, not a notice of the save, load or options screens.
bool scenarioPageShown();
// Characters of the text now shown in the message window.
int shownCharacters();
void resetReadRecord();
// The player's folder of the read record and the quick save: empty when the run keeps no
// record or the player has no data folder.
std::string recordFolder();

// ---- skip and auto mode ----
void setSkipRunning(bool running);
bool skipRunning();
void setAutoRunning(bool running);
bool autoRunning();
// Before the game's frame: feeds the confirm that skip or auto mode owes the page.
void advanceBeforeFrame();
void resetAdvance();

// ---- hiding the window ----
// Puts back in the bitmap what the message window and an open menu cover.
void takeWindowsOff();
void hideWindow();
// The H key released: a hold ends the hiding, a short press leaves it until a click.
void hideKeyReleased();
void resetHide();

// ---- self-voicing ----
// Whether a voice can speak; the first time it cannot, the trace says so.
bool voiceAvailable();
// A switch changed: with the voice's, message boxes are spoken with it, and the voice stops
// without it.
void voiceSwitched();
void voicePageDrawn(int first, int shown, int total);
// A voice marker played: the page it begins speaks for itself.
void voiceLinePlayed();
// After the frame: the list item the highlight moved to is read out.
void voiceAfterFrame();
// A click or key: what is being read stops.
void voiceMovedOn();
void resetVoice();

// ---- the end screens' way back ----
// Before the game's frame: the wait icon over the end picture or the closing screen.
void endScreenBeforeFrame();
// A click there goes back to the title menu; true when it did.
bool endScreenClicked();
void resetEndScreen();

}  // namespace shell::comforts
