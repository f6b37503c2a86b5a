// The message window fixture.
#include <fstream>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "graphics/wait_icon.h"
#include "msgwin/message_fixture.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "trace_capture.h"

namespace msgtest {

// A text that can't be converted fails the test without ending it: EXPECT_TRUE records the failure
// and the empty string is handed on, so the caller goes on with no text.
std::string gbk(const std::string& utf8) {
    auto converted = platform::utf8ToGbk(utf8);
    EXPECT_TRUE(converted.has_value()) << utf8;
    return converted.value_or("");
}

// Equal counts give equal text and a shorter run is a prefix of a longer one, so tests can compare
// a line with chars(n) or with a substr of it. The index wraps at the end of the pool, so a longer
// run starts again from its first character.
std::string chars(int n) {
    // A run of common characters; every one is a GBK double-byte character.
    static const std::string pool = gbk(
        "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜金生丽水"
        "玉出昆冈剑号巨阙珠称夜光果珍李柰菜重芥姜海咸河淡鳞潜羽翔");
    std::string out;
    // A character is two bytes, so the pool holds size() / 2 of them and character i starts at
    // byte 2 * i: i = 3 takes bytes 6 and 7.
    for (int i = 0; i < n; ++i)
        out += pool.substr(static_cast<size_t>(i % (pool.size() / 2)) * 2, 2);
    return out;
}

void MessageWindowTest::SetUp() {
    previousFolder_ = std::filesystem::current_path();
    root = std::filesystem::temp_directory_path() /
           ("vm_msgwin_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by a run that ended early would otherwise bring its old files into this test.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "WAVE");
    std::ofstream(root / "WAVE" / "KA001.WAV") << "RIFF";
    std::filesystem::current_path(root);
    traceFile_ = root / "trace.txt";
    platform::openTraceFile(traceFile_.string());
    platform::headless::reset();
    core::resetGame();
    msgwin::msginit();
    core::setMode(core::Day);
}

// The trace file is closed and the current folder left before the removal, because Windows refuses
// to delete an open file or a current folder. The error_code overload keeps a failed removal from
// throwing.
void MessageWindowTest::TearDown() {
    platform::closeTraceFile();
    std::filesystem::current_path(previousFolder_);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void MessageWindowTest::show(const std::string& gbkText) {
    core::gameGlobals().messagePause = true;
    msgwin::msgshow(gbkText.c_str());
}

void MessageWindowTest::confirmWhilePageWaits() {
    auto& shell = core::shellState();
    // A failed ASSERT returns from this function only, so step(true) still runs msgstep after it.
    ASSERT_EQ(core::getMode(), core::WaitIcon)
        << "the game's confirm differs outside a page's wait";
    ASSERT_EQ(shell.clicked, 0) << "a second click would withdraw the first";
    shell.clicked = 1;
    shell.deadline = 0;
    shell.timerArmed = 0;
}

void MessageWindowTest::step(bool click) {
    if (click) confirmWhilePageWaits();
    msgwin::msgstep(1);
}

std::string MessageWindowTest::layout() { return msgwin::messageWindow().layout.data(); }

std::string MessageWindowTest::line(int i) { return msgwin::messageWindow().lines.at(i).data(); }

bool MessageWindowTest::paused() { return core::gameGlobals().messagePause; }

// The file is closed so that all of it can be read back, then opened afresh so that the next call
// starts empty. The first call also returns what was traced while SetUp prepared the window.
std::vector<std::string> MessageWindowTest::takeTrace() {
    platform::closeTraceFile();
    std::vector<std::string> lines = testing_support::fileLines(traceFile_);
    platform::openTraceFile(traceFile_.string());
    return lines;
}

}  // namespace msgtest
