// H: the message window and the menu taken off the picture, while the key is held or, after
// a short press, until the next click or key.
#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

// A press held longer than this is a hold: letting go brings the window back.
constexpr uint32_t kHoldMs = 400;

struct HideState {
    uint32_t pressedAt = 0;
};

HideState& hideState() {
    static HideState instance;
    return instance;
}

}  // namespace

void takeWindowsOff() {
    const auto& m = msgwin::messageWindow();
    if (m.visible && m.backgroundSaved)
        graphics::putrect(platform::toBitmap(msgwin::kWindowRect), m.background);
    const auto& l = msgwin::listWindow();
    if (menuShown() && l.backgroundSaved)
        graphics::putrect(platform::toBitmap(l.savedAt), l.background);
}

void hideWindow() {
    if (openView() != View::None) return;
    beginView(View::Hidden);
    hideState().pressedAt = platform::clockMs();
    takeWindowsOff();
    platform::invalidate();
}

void hideKeyReleased() {
    if (platform::clockMs() - hideState().pressedAt >= kHoldMs) endView();
}

void resetHide() { hideState() = HideState{}; }

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&hideState>("shell.hide", core::StateFloor::Shell, resetHide);
}  // namespace

}  // namespace shell::comforts
