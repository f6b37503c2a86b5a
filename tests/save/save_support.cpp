// Helpers of the save tests.
#include "save/save_support.h"

#include <filesystem>

#include "core/folders.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "save/save_screens.h"
#include "script/interpreter.h"
#include "shell/window/frame_tick.h"
#include "shell/window/input.h"
#include "sound/sound.h"

namespace save_test {

std::string gbk(const char* utf8) { return platform::utf8ToGbk(utf8).value(); }

std::string saveFileBytes(int month, int day, int hour, int minute, int guide) {
    core::newGameReset();
    core::setWork(core::kWorkMonth, month);
    core::setWork(core::kWorkDay, day);
    core::setWork(core::kWorkHour, hour);
    core::setWork(core::kWorkMinute, minute);
    core::setWork(core::kWorkGuide, guide);
    core::setFlag(7, 1);
    save::saveimage();
    save::savetitle();
    const auto& b = save::saveBuffers();
    return std::string(b.header.begin(), b.header.end()) +
           std::string(b.body.begin(), b.body.end());
}

SaveTest::SaveTest() {
    std::filesystem::create_directories(folder());
    platform::headless::reset();
    core::resetGame();
    msgwin::sceneclear();
    core::folders().sourceDir = platform::windowsPathFor(home_.root());
    core::folders().saveDir = platform::windowsPathFor(folder());
    core::folders().saveDrive = core::folders().saveDir.substr(0, 2);
    msgwin::listinit();
    msgwin::msginit();
}

void SaveTest::writeSave(int slot, const std::string& bytes) const {
    testing_support::writeFile(file(save::slotFileName(slot)), bytes);
}

std::string SaveTest::readSave(int slot) const {
    return testing_support::readFile(file(save::slotFileName(slot)));
}

std::vector<std::string> SaveTest::folderNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void SaveTest::frames(int n) {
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

void SaveTest::clickRow(int row) {
    frames(2);
    msgwin::listWindow().highlighted = row;
    press(platform::kVkLButton, shell::onLeftButtonDown);
    frames(2);
}

void SaveTest::click() {
    frames(2);
    press(platform::kVkLButton, shell::onLeftButtonDown);
    frames(2);
}

void SaveTest::rightClick() {
    frames(2);
    press(platform::kVkRButton, shell::onRightButtonDown);
    frames(2);
}

std::string SaveTest::shown() const { return msgwin::messageWindow().layout.data(); }

}  // namespace save_test
