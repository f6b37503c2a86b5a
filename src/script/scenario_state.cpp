// The scenario state and its new-game reset.
#include "script/scenario_state.h"

#include "platform/platform.h"
#include "shell/random.h"

namespace script {

// Keeps the single scenario state and guards access to its flags and work words by number. The
// four accessors check the index and carry on after a bad one with a trace line, while
// newGameReset writes the arrays directly.
ScenarioState& scenario() {
    static ScenarioState instance;
    return instance;
}

int16_t getWork(int n) {
    if (n < 0 || n >= kWorkCount) {
        platform::trace("work word %d is outside W0-W63: read as 0", n);
        return 0;
    }
    return scenario().work[n];
}

void setWork(int n, int value) {
    if (n < 0 || n >= kWorkCount) {
        platform::trace("work word %d is outside W0-W63: write ignored", n);
        return;
    }
    // The value is cut to 16 bits: 40000 is stored as -25536.
    scenario().work[n] = static_cast<int16_t>(value);
}

int getFlag(int n) {
    if (n < 0 || n >= kFlagCount) {
        platform::trace("flag %d is outside 0-511: read as 0", n);
        return 0;
    }
    return scenario().flags[n];
}

void setFlag(int n, int value) {
    if (n < 0 || n >= kFlagCount) {
        platform::trace("flag %d is outside 0-511: write ignored", n);
        return;
    }
    scenario().flags[n] = value != 0 ? 1 : 0;
}

void newGameReset() {
    auto& s = scenario();
    // Only the flags and work words are cleared, before the starting values go in; the local flags
    // and local words keep their contents.
    s.flags.fill(0);
    s.work.fill(0);
    s.work[32] = 8;
    s.work[33] = 5;
    s.work[34] = 8;
    s.work[35] = 0;
    s.work[36] = 15;
    s.work[44] = 1;
    s.work[40] = static_cast<int16_t>(shell::gameRandom() % 7);
}

}  // namespace script
