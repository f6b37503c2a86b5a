// The guide character's wait icon, cycling while a page waits for a click.
#include "platform/platform.h"
#include "script/scenario_state.h"
#include "shell/frame_tick.h"

#include <cstdio>

namespace shell {

namespace {
// Window rectangle of the icon: bitmap (564, 24) bottom-up, 32 x 32.
constexpr int kIconLeft = 564, kIconTop = 424, kIconSize = 32;
}  // namespace

void waitIconStep() {
    auto& g = shellGlobals();
    timedStep(
        g.state.deadline, g.state.timerArmed, [] { return deadlineInMs(250); },
        [&g] {
            char name[64];
            std::snprintf(name, sizeof name, "system\\ch%d_icn%d.bmp", script::getWork(40),
                          g.iconFrame);
            platform::invalidateRect(kIconLeft, kIconTop, kIconLeft + kIconSize,
                                     kIconTop + kIconSize);
            g.iconFrame = g.iconFrame >= 2 ? 0 : g.iconFrame + 1;
        });
}

}  // namespace shell
