// The end picture and the closing screen with a way on: the wait icon turns over them, and
// a click goes back to the title menu. Switched off, both stay as the game leaves them.
#include "core/game_state.h"
#include "core/state_registry.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "graphics/wait_icon.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "shell/comforts/parts.h"
#include "shell/screens/wait_icon.h"
#include "sound/sound.h"

namespace shell::comforts {
namespace {

struct EndScreenState {
    bool iconPlaced = false;  // what lies under the icon was kept once the screen was drawn
};

EndScreenState& endScreenState() {
    static EndScreenState instance;
    return instance;
}

bool endScreenShown() {
    const int mode = core::getMode();
    return comfortsState().on.endReturn && (mode == core::Idle || mode == core::Finished);
}

}  // namespace

void endScreenBeforeFrame() {
    auto& e = endScreenState();
    if (!endScreenShown()) {
        e.iconPlaced = false;
        return;
    }
    // The screen was drawn by the frame that entered the mode: the icon goes over it.
    if (!e.iconPlaced) {
        graphics::saveWaitIconBackground();
        e.iconPlaced = true;
    }
    waitIconStep();
}

bool endScreenClicked() {
    if (!endScreenShown()) return false;
    endScreenState().iconPlaced = false;
    sound::bgm(-1);
    sound::sndstop();
    graphics::fadeout(60, 0);
    msgwin::msgwindow(0);
    msgwin::listclose();
    graphics::setbglayer(0);
    graphics::setcglayer(0);
    graphics::setdatelayer(0);
    graphics::layerState().bgName.clear();
    graphics::layerState().cgName.clear();
    // The title menu sets itself up afresh, as after the attract loop.
    core::shellState().deadline = 0;
    core::shellState().timerArmed = 0;
    core::setMode(core::TitleMenu);
    return true;
}

void resetEndScreen() { endScreenState() = EndScreenState{}; }

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&endScreenState>(
    "shell.end_screen", core::StateFloor::Shell, resetEndScreen);
}  // namespace

}  // namespace shell::comforts
