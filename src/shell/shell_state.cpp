// Mode switching and deadlines on the wrapping millisecond clock.
#include "shell/shell_state.h"

#include "platform/platform.h"

namespace shell {

// Keeps one ShellGlobals, built on first use, through which the mode is set and read, and turns
// waits into end times on the platform's millisecond clock.
ShellGlobals& shellGlobals() {
    static ShellGlobals instance;
    return instance;
}

void resetShell() { shellGlobals() = ShellGlobals{}; }

int setMode(int m) {
    shellState().mode = m;
    return m;
}

int getMode() { return shellState().mode; }

uint32_t deadlineInSeconds(int s) {
    // Unsigned arithmetic wraps instead of overflowing; s = 30 gives now plus 30000.
    return platform::clockMs() + static_cast<uint32_t>(s) * 1000u;
}

uint32_t deadlineInMs(int ms) { return platform::clockMs() + static_cast<uint32_t>(ms); }

bool clockReached(uint32_t deadline) { return platform::clockMs() >= deadline; }

}  // namespace shell
