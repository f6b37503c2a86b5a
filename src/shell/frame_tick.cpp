// The frame tick: the only place the game's per-frame order is written down.
#include "shell/frame_tick.h"

#include "platform/platform.h"
#include "shell/random.h"

namespace shell {

// Runs one frame through a shared table of function pointers, skipping empty slots. The layers are
// left out while a full picture is shown, but the list and message steps still run.
FrameSteps& frameSteps() {
    static FrameSteps steps;
    return steps;
}

void frameTick() {
    auto& g = shellGlobals();
    const auto& steps = frameSteps();
    const int mode = g.state.mode;
    // The layer set is read after this call, so a change made by the mode step reaches this
    // frame's updates.
    if (mode >= 1 && mode <= kModeCount && steps.modeSteps[mode]) steps.modeSteps[mode]();
    if (!g.fullPicture) {
        for (auto update : steps.layerUpdates)
            if (update) update(g.state.layerSet);
    }
    if (steps.liststep) steps.liststep(g.state.layerSet);
    if (steps.msgstep) steps.msgstep(g.state.layerSet);
    endOfFrameStep();
}

void endOfFrameStep() {
    shellGlobals().frameCounter += 1;
    gameRandom();
}

// Returns to its caller: it sets a flag and posts the exit command.
void fatalExit(int code) {
    platform::trace("fatalExit(%d)", code);
    shellGlobals().exitPosted = true;
    platform::postCommand(platform::kCmdExit);
}

}  // namespace shell
