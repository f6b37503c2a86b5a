// The game-wide record of the current mode, the running wait, the input flags and the
// frame counter, which every screen and subsystem reads and the shell's steps drive.
#pragma once

#include <cstdint>

namespace core {

enum GameMode : int32_t {
    Logo = 1,
    Opening = 2,
    TitleCard = 3,
    TitleMenu = 4,
    NewGameQuestions = 5,
    LoadScreen = 6,
    Day = 7,
    WaitIcon = 8,
    Options = 9,
    SaveScreen = 10,
    WaitReturn = 11,
    EndingCredits = 12,
    EndingCreditsFinale = 13,
    WaitClickReturn = 14,
    ClosingPicture = 15,
    Finale = 16,
    TestMenu = 17,
    Idle = 18,
    MusicTest = 19,
    VoiceGroupTest = 20,
    SoundTest = 21,
    CharaTest = 22,
    EventTest = 23,
    VoicePlayer = 24,
    Finished = 25,
};
constexpr int kModeCount = 25;

struct ShellState {
    int32_t layerSet = 1;
    int32_t mode = Logo;
    uint32_t deadline = 0;
    int32_t timerArmed = 0;
    int32_t clicked = 0;
    int32_t cancelled = 0;
};

// The variables beside ShellState, one instance of each.
struct GameGlobals {
    ShellState state;
    int32_t savedMode = Logo;
    int32_t frameCounter = 0;
    // Last pointer position in picture coordinates; the list window follows pointerY.
    int32_t pointerX = 0, pointerY = 0;
    bool exitPosted = false;  // fatalExit has asked the window to close
    // Set by the interpreter while a MSG text is being shown; the message window clears it
    // when the text has been shown to its end.
    bool messagePause = false;
    // Set by the list window while a script menu waits for its choice.
    bool menuPending = false;
};

GameGlobals& gameGlobals();
inline ShellState& shellState() { return gameGlobals().state; }
void resetGameGlobals();

int setMode(int m);
int getMode();

// The frame's end: the frame counter advances and one random number is drawn and dropped.
void endOfFrameStep();
// Asks the main window to close once the current frame has finished.
void fatalExit(int code);

}  // namespace core
