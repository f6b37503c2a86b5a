// The game's step of each mode and its per-frame layer updates.
#include "shell/frame_tick.h"

#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/message_window.h"

namespace shell {

// Fills the shared frame table with the functions that the frame tick calls later. The slot
// numbers of layerUpdates give the order in which the layers run, while the message and list steps
// have fields of their own.
void installGameSteps() {
    auto& steps = frameSteps();
    // Starting from an empty table drops any step put in earlier.
    steps = FrameSteps{};
    steps.modeSteps[WaitIcon] = waitIconStep;
    steps.modeSteps[WaitReturn] = waitIconStep;
    steps.modeSteps[WaitClickReturn] = waitIconStep;
    steps.modeSteps[ClosingPicture] = graphics::closingpicture;
    steps.layerUpdates[0] = graphics::updatewall;
    steps.layerUpdates[1] = graphics::updatebg;
    steps.layerUpdates[2] = graphics::updatecg;
    steps.layerUpdates[3] = graphics::updatedate;
    steps.msgstep = msgwin::msgstep;
    steps.layerUpdates[4] = msgwin::markerstep;
    steps.liststep = msgwin::liststep;
}

}  // namespace shell
