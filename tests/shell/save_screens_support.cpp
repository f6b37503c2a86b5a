// Frames and clicks of the save and load screens' tests.
#include "shell/save_screens_support.h"

#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/window/frame_tick.h"
#include "shell/window/input.h"

namespace save_screens_test {

void frames(int n) {
    for (int i = 0; i < n; ++i) shell::frameTick();
}

namespace {

// A button that is still down when its handler runs, between frames as the window delivers it.
void press(int vk, void (*handler)(int, int)) {
    platform::headless::setKeyDown(vk, true);
    handler(100, 100);
    platform::headless::setKeyDown(vk, false);
}

}  // namespace

void clickRow(int row) {
    frames(2);
    msgwin::listWindow().highlighted = row;
    press(platform::kVkLButton, shell::onLeftButtonDown);
    frames(2);
}

void click() {
    frames(2);
    press(platform::kVkLButton, shell::onLeftButtonDown);
    frames(2);
}

void rightClick() {
    frames(2);
    press(platform::kVkRButton, shell::onRightButtonDown);
    frames(2);
}

std::string shown() { return msgwin::messageWindow().layout.data(); }

}  // namespace save_screens_test
