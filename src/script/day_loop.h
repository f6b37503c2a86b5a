// The day loop, the step of the day mode: the opening scene of every cycle, the scene the
// schedule names for the hour and place, the place chooser, travel time and the endings.
#pragma once

#include <cstdint>

namespace script {

struct DayLoop {
    bool choosing = false;         // the place chooser is open
    bool secondPhase = false;      // the scheduled scene or a follow-up is running
    bool followUpPending = false;  // the last scene ended with LOADSC
    int16_t lastResult = 0;        // the last result of runscript
    int16_t dayAtCycleStart = 0;   // W33 when the cycle began
    int16_t previousPlace = 0;     // where the running scene started; -1 after a choice
};
DayLoop& dayLoop();

// The scene results the day loop acts on besides the endings: the end of a LOADSC, and the
// end of the game (EXIT -1 gives it too).
constexpr int kResultLoadsc = 1;
constexpr int kResultQuit = -5;
// Whether a scene's result starts one of the ending sequences.
bool startsEnding(int result);
void resetDayLoop();

// One call a frame in the day mode: -1 while the place chooser waits, else 0.
int dayloop();

}  // namespace script
