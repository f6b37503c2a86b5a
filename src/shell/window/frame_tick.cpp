// The frame tick: the only place the game's per-frame order is written down.
#include "shell/window/frame_tick.h"

#include "core/game_state.h"
#include "graphics/layers.h"

namespace shell {

FrameSteps& frameSteps() {
    static FrameSteps steps;
    return steps;
}

void frameTick() {
    auto& g = core::gameGlobals();
    const auto& steps = frameSteps();
    const int mode = g.state.mode;
    if (mode >= 1 && mode <= core::kModeCount && steps.modeSteps[mode]) steps.modeSteps[mode]();
    if (!graphics::layerState().fullPicture) {
        for (auto update : steps.layerUpdates)
            if (update) update(g.state.layerSet);
    }
    if (steps.liststep) steps.liststep(g.state.layerSet);
    if (steps.msgstep) steps.msgstep(g.state.layerSet);
    core::endOfFrameStep();
}

}  // namespace shell
