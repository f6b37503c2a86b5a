// The screens' fixture.
#include "shell/screens_support.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/screens/screen_state.h"
#include "shell/window/frame_tick.h"
#include "shell/window/input.h"
#include "shell/window/window_resources.h"
#include "sound/sound.h"

namespace screens_test {

void ScreensTest::SetUp() {
    trace_.reset();  // a test that starts afresh closes its trace before opening the next
    // Assigning without the reset above would build the new capture while the old one still
    // existed, since the right side is evaluated first. This matters to tests that call SetUp in a
    // loop on top of the framework's own call.
    trace_ = std::make_unique<testing_support::TraceCapture>();
    platform::setWindowResources(shell::windowResources());  // as the game starts
    platform::headless::reset();
    core::resetGame();
    msgwin::listinit();
    msgwin::msginit();
}

void ScreensTest::TearDown() { trace_.reset(); }

void ScreensTest::frame(unsigned ms) {
    platform::headless::advanceClock(ms);
    shell::frameTick();
}

// The mode is tested before each frame, so a mode already reached runs none, and the last test
// catches one reached on the final allowed frame.
bool ScreensTest::runUntilMode(int mode, int limit) {
    for (int i = 0; i < limit && core::getMode() != mode; ++i) frame();
    return core::getMode() == mode;
}

// The key state is down during the press handler and up before the release handler. No frame runs
// here.
void ScreensTest::click() {
    platform::headless::setKeyDown(platform::kVkLButton, true);
    shell::onLeftButtonDown(10, 10);
    platform::headless::setKeyDown(platform::kVkLButton, false);
    shell::onLeftButtonUp(10, 10);
}

void ScreensTest::rightClick() {
    platform::headless::setKeyDown(platform::kVkRButton, true);
    shell::onRightButtonDown(10, 10);
    platform::headless::setKeyDown(platform::kVkRButton, false);
}

void ScreensTest::key(int vk) {
    platform::headless::setKeyDown(vk, true);
    shell::onKeyDown(vk);
    platform::headless::setKeyDown(vk, false);
    shell::onKeyUp(vk);
}

// The index is not range checked, and the next click confirms whatever it holds.
void ScreensTest::highlight(int index) { msgwin::listWindow().highlighted = index; }

// Only whole lines equal to the text count, not lines that contain it.
int ScreensTest::tracedCount(const std::string& line) const {
    const auto lines = traceLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace screens_test
