// The guide character's wait icon, cycling while a page waits for a click.
#include "shell/wait_icon.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "graphics/bitmap.h"
#include "graphics/pictures.h"
#include "platform/platform.h"
#include "script/scenario_state.h"
#include "shell/frame_tick.h"

namespace shell {

namespace {

// The icon at bitmap (564, 24), bottom-up; in window coordinates (564, 424) to (596, 456).
constexpr int kIconX = 564, kIconY = 24, kIconSize = 32;
// Draws the guide's wait icon frame by frame over a saved patch of the screen.
// saveWaitIconBackground copies the patch, and has to run before an icon is drawn there or it
// would capture the icon too. The top edge is flipped from the bottom-up bitmap: 480 - 24 - 32 =
// 424.
constexpr int kIconLeft = kIconX, kIconTop = platform::kScreenHeight - kIconY - kIconSize;

struct WaitIconBackground {
    std::array<uint16_t, kIconSize * kIconSize> pixels{};
    bool saved = false;
};

WaitIconBackground& background() {
    static WaitIconBackground instance;
    return instance;
}

}  // namespace

void saveWaitIconBackground() {
    auto& b = background();
    graphics::getrect(kIconX, kIconY, kIconSize, kIconSize, b.pixels);
    b.saved = true;
}

// Also clears saved, so later frames are drawn without restoring a patch until a new one is taken.
void resetWaitIconBackground() { background() = WaitIconBackground{}; }

void waitIconStep() {
    auto& g = shellGlobals();
    timedStep(
        g.state.deadline, g.state.timerArmed, [] { return deadlineInMs(250); },
        [&g] {
            char name[64];
            std::snprintf(name, sizeof name, "system\\ch%d_icn%d.bmp", script::getWork(40),
                          g.iconFrame);
            const auto& b = background();
            // The patch goes back first because the keyed draw leaves some pixels untouched, where
            // the previous frame would show through.
            if (b.saved) graphics::putrect(kIconX, kIconY, kIconSize, kIconSize, b.pixels);
            graphics::drawbmpkey(kIconX, kIconY, name);
            platform::invalidateRect(kIconLeft, kIconTop, kIconLeft + kIconSize,
                                     kIconTop + kIconSize);
            // Stepped after drawing, giving 0, 1, 2, 0. timedStep has already disarmed itself, so
            // the next pass starts a new 250 ms wait.
            g.iconFrame = g.iconFrame >= 2 ? 0 : g.iconFrame + 1;
        });
}

}  // namespace shell
