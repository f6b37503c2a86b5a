// The guide character's wait icon, cycling while a page waits for a click.
#include "shell/screens/wait_icon.h"

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "core/timed_step.h"
#include "graphics/wait_icon.h"

namespace shell {

// Holds the next icon frame in a single registered record and draws the guide's icon from it. Each
// elapsed wait of 250 ms draws one frame and moves on to the next.
WaitIconState& waitIconState() {
    static WaitIconState instance;
    return instance;
}

void resetWaitIcon() { waitIconState() = WaitIconState{}; }

void waitIconStep() {
    auto& s = core::shellState();
    core::timedStep(
        s.deadline, s.timerArmed, [] { return core::deadlineInMs(250); },
        [] {
            auto& icon = waitIconState();
            graphics::drawWaitIcon(core::getWork(core::kWorkGuide), icon.iconFrame);
            // Advances after drawing, so the frames run 0, 1, 2, 0; a value of 2 or more wraps to
            // 0.
            icon.iconFrame = icon.iconFrame >= 2 ? 0 : icon.iconFrame + 1;
        });
}

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&waitIconState>(
    "shell.wait_icon", core::StateFloor::Shell, resetWaitIcon);
}  // namespace

}  // namespace shell
