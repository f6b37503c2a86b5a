// The game's step of each mode and its per-frame layer updates.
#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/message_window.h"
#include "script/day_loop.h"
#include "save/save_screens.h"
#include "shell/screens/closing_picture.h"
#include "shell/screens/screen_state.h"
#include "shell/screens/wait_icon.h"
#include "shell/window/frame_tick.h"

namespace shell {

// The table is emptied first, so no step of an earlier install survives; this has to stay ahead of
// installScreens(), or anything it enters would be lost.
void installGameSteps() {
    auto& steps = frameSteps();
    steps = FrameSteps{};
    steps.modeSteps[core::WaitIcon] = waitIconStep;
    steps.modeSteps[core::WaitReturn] = waitIconStep;
    steps.modeSteps[core::WaitClickReturn] = waitIconStep;
    steps.modeSteps[core::ClosingPicture] = closingpicture;
    installScreens();
    steps.modeSteps[core::Day] = [] { script::dayloop(); };
    steps.modeSteps[core::SaveScreen] = save::savescreen;
    steps.modeSteps[core::LoadScreen] = save::loadscreen;
    // The slots follow the order in which frameTick() calls these same functions. The message and
    // list steps have fields of their own; frameTick() runs those two even while a full picture
    // holds the layers back.
    steps.layerUpdates[0] = graphics::updatewall;
    steps.layerUpdates[1] = graphics::updatebg;
    steps.layerUpdates[2] = graphics::updatecg;
    steps.layerUpdates[3] = graphics::updatedate;
    steps.msgstep = msgwin::msgstep;
    steps.layerUpdates[4] = msgwin::markerstep;
    steps.liststep = msgwin::liststep;
}

}  // namespace shell
