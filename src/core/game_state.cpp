// Mode switching, the frame's end and the fatal exit.
#include "core/game_state.h"

#include "core/random.h"
#include "core/run_report.h"
#include "core/state_registry.h"
#include "core/window_commands.h"
#include "platform/platform.h"

namespace core {

// Keeps the mode, the counters and the input flags in one static record, built on first use, that
// a reset replaces whole. Leaving the game is a request: fatalExit marks the run as failed, posts
// the exit command and returns, so its caller must expect to go on running.
GameGlobals& gameGlobals() {
    static GameGlobals instance;
    return instance;
}

void resetGameGlobals() { gameGlobals() = GameGlobals{}; }

int setMode(int m) {
    shellState().mode = m;
    return m;
}

int getMode() { return shellState().mode; }

void endOfFrameStep() {
    gameGlobals().frameCounter += 1;
    // This draw moves the shared generator, so the number of frames run shifts every later random
    // result.
    gameRandom();
}

void fatalExit(int code) {
    platform::trace("fatalExit(%d)", code);
    runReport().fatal = true;
    gameGlobals().exitPosted = true;
    platform::postCommand(kCmdExit);
}

void hashState(StateHasher& h, const GameGlobals& g) {
    h.value(g.state);
    h.values(g.savedMode, g.frameCounter, g.pointerX, g.pointerY, g.exitPosted, g.messagePause,
             g.menuPending);
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&gameGlobals>("core.globals", core::StateFloor::Core);
}  // namespace

}  // namespace core
