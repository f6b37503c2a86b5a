// The authors' state view and the state trace: what the view lists, how it is drawn over the
// painted picture without touching the game's bitmap, its key, and the "state" lines.
#include "shell/run/state_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "platform/gdi_text.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/interpreter.h"
#include "script/places.h"
#include "script/script_hooks.h"
#include "shell/run/state_watch.h"
#include "trace_capture.h"

namespace {

// The screen as it stood inside the paint callback. paintUnderLines puts the bitmap back before it
// returns, so this copy is the only record of what was drawn.
std::vector<uint16_t> painted;
// At file level so that the handler lambdas can count without capturing. Like painted, it outlives
// a test, so SetUp clears both.
int gameKeys = 0;

// Stands in for the window's paint. It has to copy the pixels, because the buffer it reads holds
// the game's own picture again once the caller returns. assign replaces the former copy, so a
// second paint in one test is judged alone.
void capturePaint() {
    const uint16_t* bits = platform::screenBits();
    painted.assign(bits, bits + platform::kScreenPixels);
}

class StateViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::selectBackend(true);
        platform::headless::reset();
        core::resetGame();
        ASSERT_EQ(platform::loadGameFont(""), "");
        // One known colour everywhere, with different red, green and blue parts, lets the drawing
        // test work out exactly what dimming must give.
        std::fill_n(platform::screenBits(), platform::kScreenPixels, uint16_t(0x1234));
        painted.clear();
        gameKeys = 0;
    }
    void TearDown() override {
        // The hooks are global and would go on reporting to this test's watch. They are emptied
        // before resetGame, so the reset runs with no watcher attached.
        core::scenarioHooks() = {};
        script::scriptHooks() = {};
        core::resetGame();
    }
    // A scene named as the loader would name it, started as the interpreter starts it.
    static void startScene(const std::string& member) {
        // The order matters: the fetch gives the name, the start makes the present values the ones
        // later changes are measured from. Without running set, the view marks the scene as ended.
        script::scriptHooks().scriptFetched(member);
        script::scriptHooks().scriptStarted();
        script::interpreter().running = true;
    }
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& line : shell::stateViewLines()) out.push_back(line.text);
        return out;
    }
};

TEST_F(StateViewTest, ListsThePointTheSceneTheLevelsAndWhatTheSceneChanged) {
    shell::startStateWatch(false);
    shell::enableStateView(true);
    core::setWork(core::kWorkDay, 8);
    core::setWork(core::kWorkHour, 20);
    core::setWork(core::kWorkMinute, 5);
    core::setWork(core::kWorkPlace, 15);
    core::setWork(core::kWorkGuide, 3);
    // Set before the scene starts, so 3 is the starting value and the later 6 is listed as 3->6.
    core::setWork(1, 3);
    startScene("SA000A.SCR");
    core::setWork(1, 6);
    core::setFlag(300, 1);
    core::setWork(12, -4);
    core::setWork(12, 0);  // back where it began: no change to list
    const auto lines = texts();
    ASSERT_EQ(lines.size(), 4u);
    // The minute is padded to two digits, so hour 20 and minute 5 read 20:05.
    EXPECT_EQ(lines[0], "day 8 20:05 place 15 " + std::string(script::placeLongName(15)));
    EXPECT_EQ(lines[1], "scene SA000A guide 3");
    // Word 1 is the level shown as A, so its new value 6 appears here as well as among the
    // changes.
    EXPECT_EQ(lines[2], "levels A6 B0 C0 D0 E0 F0 G0");
    // The flag comes before the word although the word changed first, so the list does not follow
    // the order of the changes.
    EXPECT_EQ(lines[3], "changed: F300 0->1 W1 3->6");
    // The next scene begins with nothing changed.
    startScene("SA001A.SCR");
    // Word 1 still holds 6, but that is now its starting value.
    EXPECT_EQ(texts().back(), "changed: nothing");
    script::interpreter().running = false;
    EXPECT_EQ(texts()[1], "scene SA001A (ended) guide 3");
}

TEST_F(StateViewTest, ManyChangesWrapAndTheViewStopsShortOfThePictureBottom) {
    shell::startStateWatch(false);
    shell::enableStateView(true);
    startScene("SM000.SCR");
    // 300 changed flags are far more than the view can hold.
    for (int flag = 100; flag < 400; ++flag) core::setFlag(flag, 1);
    const auto lines = shell::stateViewLines();
    // Three lines go to the day, the scene and the levels, which leaves nine for the changes. The
    // rest are not shown.
    EXPECT_EQ(lines.size(), 12u);
    for (const auto& line : lines) EXPECT_LE(line.text.size(), 40u) << line.text;
    // A search that may match only at position 0 is a test of how the line begins.
    EXPECT_EQ(lines[3].text.rfind("changed: F100 0->1 F101 0->1", 0), 0u) << lines[3].text;
}

TEST_F(StateViewTest, DrawsOverThePaintedPictureAndLeavesTheGameBitmapAsItWas) {
    const std::vector<uint16_t> before(platform::screenBits(),
                                       platform::screenBits() + platform::kScreenPixels);
    shell::paintUnderLines({{"day 8", false}, {"SJ000.vms:3: error: x", true}}, capturePaint);
    ASSERT_EQ(painted.size(), before.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), platform::screenBits()));
    // Two lines of 32 pixels and the margins: the window's top 72 rows, the bitmap's last.
    const size_t boxStart = size_t(platform::kScreenHeight - 72) * platform::kScreenWidth;
    // The bitmap keeps its bottom row first, so all that lies before boxStart is the part of the
    // picture below the box, and it must be unchanged.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + boxStart, painted.begin()));
    const auto white = std::count(painted.begin() + boxStart, painted.end(), uint16_t(0x7FFF));
    // 0x7E73 is red 31, green 19, blue 19 in five-bit parts: the light red of a line whose error
    // mark is set.
    const auto red = std::count(painted.begin() + boxStart, painted.end(), uint16_t(0x7E73));
    // 0x1234 is red 4, green 17, blue 20; dimmed, 2, 8 and 10.
    const auto dimmed = std::count(painted.begin() + boxStart, painted.end(),
                                   uint16_t((2 << 10) | (8 << 5) | 10));
    EXPECT_GT(white, 50);
    EXPECT_GT(red, 50);
    // The box has 72 rows. Asking for more than 40 rows' worth of dimmed pixels, 25600, leaves
    // room for the letters.
    EXPECT_GT(dimmed, 640 * 40);
    // With no lines the callback must still run, and with no box. Had it been skipped, painted
    // would still hold the box from the first call and the comparison would fail.
    shell::paintUnderLines({}, capturePaint);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), painted.begin()));
}

TEST_F(StateViewTest, TheSKeyShowsAndHidesTheViewAndOtherKeysReachTheGame) {
    shell::startStateWatch(false);
    shell::enableStateView(false);
    platform::WindowHandlers game;
    game.keyDown = [](int) { ++gameKeys; };
    game.keyUp = [](int) { ++gameKeys; };
    // The wrapper takes S for itself, both press and release, and hands other keys to the handlers
    // it was given.
    const platform::WindowHandlers h = shell::withStateView(game);
    EXPECT_TRUE(shell::stateViewLines().empty());
    h.keyDown('S');
    h.keyUp('S');
    EXPECT_EQ(gameKeys, 0);
    // Four lines appear even though no scene has been started.
    EXPECT_EQ(shell::stateViewLines().size(), 4u);
    h.keyDown(platform::kVkReturn);
    h.keyUp(platform::kVkReturn);
    EXPECT_EQ(gameKeys, 2);
    h.keyDown('S');
    EXPECT_TRUE(shell::stateViewLines().empty());
    // A build error shows whether or not the view does, cut at the picture's width.
    shell::showBuildError(std::string(50, 'x'));
    const auto lines = shell::stateViewLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].error && lines[1].error);
    // Fifty letters do not fit on one line. The lengths adding up to 50 shows that the cut loses
    // and repeats nothing.
    EXPECT_EQ(lines[0].text.size() + lines[1].text.size(), 50u);
}

TEST_F(StateViewTest, EachChangeOfAFlagOrWordIsAStateLineNamingWhereItWasMade) {
    testing_support::TraceCapture trace;
    core::setWork(1, 3);  // nobody follows the state yet: no line
    shell::startStateWatch(true);
    core::setWork(33, 8);
    startScene("SA000A.SCR");
    // The interpreter's position is the number after the colon in the lines below.
    script::interpreter().commandPos = 12;
    core::setWork(1, 6);
    core::setWork(1, 6);  // the same value again changes nothing
    // A flag holds only 0 or 1: the 5 is stored, and reported, as 1.
    core::setFlag(300, 5);
    // Changes made by the clock are reported like direct ones: 30 minutes on from 0 arrive as word
    // 35.
    core::advanceClock(0, 30);
    // A local word is not followed, so the expected lines have none for it.
    core::setLocalWork(2, 9);
    const std::vector<std::string> expected = {
        "state W33 0 -> 8 at start",
        "state W1 3 -> 6 at SA000A:12",
        "state F300 0 -> 1 at SA000A:12",
        "state W35 0 -> 30 at SA000A:12",
    };
    EXPECT_EQ(trace.lines(), expected);
}

TEST_F(StateViewTest, WithoutTheTraceLinesAskedForTheViewWritesNone) {
    testing_support::TraceCapture trace;
    // The watch itself runs, as the view needs it. The argument decides only whether the lines are
    // written.
    shell::startStateWatch(false);
    startScene("SA000A.SCR");
    core::setWork(1, 6);
    EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
