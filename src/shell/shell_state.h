// The shell's record of the current mode, the running wait and the input flags.
#pragma once

#include <cstdint>

namespace shell {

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
    int32_t loopMusic = 1;
    int32_t timerArmed = 0;
    int32_t choiceOpen = 0;
    int32_t clicked = 0;
    int32_t cancelled = 0;
};

// The shell variables beside ShellState, one instance of each.
struct ShellGlobals {
    ShellState state;
    int32_t savedMode = Logo;
    int32_t iconFrame = 0;
    int32_t frameCounter = 0;
    // Last pointer position in picture coordinates; the list window follows pointerY.
    int32_t pointerX = 0, pointerY = 0;
    bool fullPicture = false;  // a picture covers the whole screen: the layers stand still
    bool exitPosted = false;   // fatalExit has asked the window to close
};

ShellGlobals& shellGlobals();
inline ShellState& shellState() { return shellGlobals().state; }
void resetShell();

int setMode(int m);
int getMode();

// The wrapping millisecond deadlines of the timed steps.
uint32_t deadlineInSeconds(int s);
uint32_t deadlineInMs(int ms);

// One pass of the timed-step pattern: the set-up runs when the step is not armed and
// returns the deadline; the ending runs once the clock has reached the deadline.
template <class Setup, class Ending>
void timedStep(uint32_t& deadline, int32_t& armed, Setup setup, Ending ending);

bool clockReached(uint32_t deadline);

template <class Setup, class Ending>
void timedStep(uint32_t& deadline, int32_t& armed, Setup setup, Ending ending) {
    if (armed == 0) {
        deadline = setup();
        armed = 1;
    }
    if (clockReached(deadline) && armed == 1) {
        armed = 0;
        deadline = 0;
        ending();
    }
}

}  // namespace shell
