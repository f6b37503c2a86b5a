// The interpreter fixture: assembled scripts, the subsystems it drives reset and ready, and
// the trace file.
#include <algorithm>
#include <fstream>

#include "core/game_state.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "script/places.h"
#include "script/script_assembler.h"
#include "script/script_hooks.h"
#include "script_fixture.h"
#include "sound/sound_tables.h"
#include "support/fresh_screen.h"
#include "support/scratch_folder.h"
#include "trace_capture.h"

namespace script_test {

namespace {

std::string fixedText(const auto& text) { return std::string(text.view()); }

}  // namespace

void ScriptTest::SetUp() {
    // Table tests call SetUp again for each case: the scratch folder stays the same.
    if (root.empty()) {
        root = testing_support::makeScratchFolder("vm_script");
        std::filesystem::create_directories(root / "WAVE");
        for (const auto& entry : sound::kEffectCodeFiles)
            std::ofstream(root / "WAVE" / entry.file) << "RIFF";
        previousFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(root);
    }
    menuAnswers.clear();
    script::scriptHooks() = script::ScriptHooks{};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tracePath =
        ::testing::TempDir() + "script_" + info->test_suite_name() + "_" + info->name() + ".txt";
    std::replace(tracePath.begin() + ::testing::TempDir().size(), tracePath.end(), '/', '_');
    platform::openTraceFile(tracePath);
    testing_support::freshScreenAndWindows();
}

void ScriptTest::TearDown() {
    platform::closeTraceFile();
    std::filesystem::current_path(previousFolder_);
    std::filesystem::remove_all(root);
}

// An assembly error marks the test as failed but does not stop it, and the buffer still takes the
// bytes that were produced.
void ScriptTest::load(std::string_view source) {
    const script::Assembly a = script::assembleScript(source);
    for (const auto& e : a.errors) ADD_FAILURE() << "line " << e.line << ": " << e.message;
    buffer = a.bytes;
}

void ScriptTest::loadBytes(std::vector<uint8_t> bytes) { buffer = std::move(bytes); }

void ScriptTest::answerOpenMenu() {
    const auto& list = msgwin::listWindow();
    if (menuAnswers.empty() || !core::gameGlobals().menuPending || !list.active) return;
    const int answer = menuAnswers.front();
    menuAnswers.pop_front();
    auto& shell = core::shellState();
    if (answer == kCancel) {
        shell.cancelled = 1;
        return;
    }
    if (answer == kStillChoosing) return;
    // The row the pointer is on, as the list's frame step leaves it.
    const auto& menu = msgwin::menuState();
    const auto row = std::find(menu.slotOf.begin(), menu.slotOf.begin() + menu.shown, answer);
    if (answer != kClickBeforeDrawn && row == menu.slotOf.begin() + menu.shown) {
        ADD_FAILURE() << "slot " << answer << " is not offered";
        return;
    }
    msgwin::listWindow().highlighted =
        answer == kClickBeforeDrawn ? msgwin::kNotDrawn : int(row - menu.slotOf.begin());
    shell.clicked = 1;
}

int ScriptTest::step() {
    answerOpenMenu();
    return script::runscript(buffer);
}

// The limit ends a script that never gives a result; the return value is then still -1, so a test
// can tell the two apart.
int ScriptTest::runUntilResult(int limit) {
    int result = -1;
    for (int i = 0; i < limit && result == -1; ++i) result = step();
    return result;
}

std::vector<std::string> ScriptTest::traceLines() const {
    return testing_support::fileLines(tracePath);
}

bool ScriptTest::traced(std::string_view line) const { return countTraced(line) > 0; }

int ScriptTest::countTraced(std::string_view line) const {
    const auto lines = traceLines();
    return int(std::count(lines.begin(), lines.end(), line));
}

std::vector<std::string> ScriptTest::listRows() {
    const auto& list = msgwin::listWindow();
    std::vector<std::string> rows;
    if (!list.active) return rows;
    for (int i = 0; i < list.count; ++i) rows.emplace_back(list.items[i].data());
    return rows;
}

int ScriptTest::openedOnSlot() {
    const auto& list = msgwin::listWindow();
    return list.row == 0 ? -1 : msgwin::menuState().slotOf[list.row - 1];
}

std::string ScriptTest::messageText() { return msgwin::messageWindow().messageText.data(); }

std::string ScriptTest::background() { return fixedText(graphics::layerState().bgName); }

std::string ScriptTest::character() { return fixedText(graphics::layerState().cgName); }

}  // namespace script_test
