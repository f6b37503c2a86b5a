// The frame tick: the only place the game's per-frame order is written down.
#include "shell/window/frame_tick.h"

#include "core/game_state.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/message_window.h"

namespace shell {

void frameTick() {
    auto& g = core::gameGlobals();
    runModeStep(g.state.mode);
    if (!graphics::layerState().fullPicture) {
        graphics::updatewall(g.state.layerSet);
        graphics::updatebg(g.state.layerSet);
        graphics::updatecg(g.state.layerSet);
        graphics::updatedate(g.state.layerSet);
        msgwin::markerstep(g.state.layerSet);
    }
    msgwin::liststep(g.state.layerSet);
    msgwin::msgstep(g.state.layerSet);
    core::endOfFrameStep();
}

}  // namespace shell
