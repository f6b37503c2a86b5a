// The frame tick's order, the number it draws each frame, the wait icon and fatalExit.
#include "shell/window/frame_tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "core/window_commands.h"
#include "graphics/layers.h"
#include "msgwin/map_markers.h"
#include "msgwin/message_window.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/interpreter.h"
#include "script/scene_run.h"
#include "script/script_assembler.h"
#include "script/script_hooks.h"
#include "shell/screens/wait_icon.h"
#include "support/fresh_screen.h"

namespace {

// The tick works on global state, so each test here starts with empty script hooks, a fresh screen
// and windows, and allocated scene buffers. The tests find out which stages of a frame ran from
// the traces they leave: the wall flag for the layers, the visible flag for the message window and
// the frame counter for the frame's end.
class FrameTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        script::scriptHooks() = script::ScriptHooks{};
        testing_support::freshScreenAndWindows();
        core::allocateSceneBuffers();
    }
    // A lone scene in the day mode, as --run-script starts one.
    static void runLoneScene(const char* source) {
        const auto assembled = script::assembleScript(source);
        // A failed assertion leaves this helper only. The calling test runs on, with no scene
        // started.
        ASSERT_TRUE(assembled.errors.empty()) << source;
        auto& buffers = core::sceneBuffers();
        // std::copy does not grow its target, so the script buffer must already be long enough for
        // the assembled bytes. That is why SetUp allocates the buffers first.
        std::copy(assembled.bytes.begin(), assembled.bytes.end(), buffers.script.begin());
        buffers.scriptLength = assembled.bytes.size();
        script::sceneRun().active = true;
        script::sceneRun().closeAtEnd = false;
        graphics::setdatelayer(1);  // the day screen a lone scene starts on
        core::setMode(core::Day);
    }
    // A text waiting for the message window's next step.
    static void startText() { msgwin::msgstart("x"); }
    static bool textShown() { return msgwin::messageWindow().visible; }
    // A fresh screen leaves this flag set, so finding it clear after a tick proves that the layers
    // were drawn.
    static bool wallWaits() { return graphics::layerState().wallDirty != 0; }
};

TEST_F(FrameTickTest, RunsModeStepThenLayersThenWindowsThenEndsTheFrame) {
    // The scene's clock change asks for the wall and the date plate again; the layers of
    // the same frame draw them, and the message window then shows its text.
    runLoneScene("SETTIME 9 0\nEXIT 0");
    startText();
    shell::frameTick();
    EXPECT_EQ(core::getWork(core::kWorkHour), 9);
    EXPECT_FALSE(wallWaits());
    EXPECT_FALSE(graphics::layerState().dateText.empty());
    // Equal texts mean the plate was drawn after the script changed the clock. If the layers ran
    // first, the new date would wait for the next frame.
    EXPECT_EQ(graphics::layerState().dateShown, graphics::layerState().dateText);
    EXPECT_TRUE(textShown());
    EXPECT_EQ(core::gameGlobals().frameCounter, 1);
    // One step of the generator from state 1 gives 2745024. A second draw anywhere in the frame
    // would change this value.
    EXPECT_EQ(core::gameRandomState(), 1u * 214013u + 2531011u);
}

// The wall flag stays set because a full picture holds back the layer refresh, while the waiting
// text still appears.
TEST_F(FrameTickTest, FullPictureRefreshesOnlyTheWindows) {
    graphics::layerState().fullPicture = true;
    core::setMode(core::Idle);
    startText();
    shell::frameTick();
    EXPECT_TRUE(wallWaits());
    EXPECT_TRUE(textShown());
}

TEST_F(FrameTickTest, TheFrameStepsTheMarkersWithTheLayersButNotUnderAFullPicture) {
    msgwin::markerplace(0, 0);
    msgwin::markerpick(0);
    // The sizes are indexed from zero, so marker 8 is at index 7.
    const auto pulsingSize = [] { return msgwin::markerState().size[7]; };  // marker 8
    core::setMode(core::Idle);
    shell::frameTick();
    EXPECT_EQ(pulsingSize(), 21);
    graphics::layerState().fullPicture = true;
    shell::frameTick();
    // Still 21 after a second tick: the full picture holds the markers along with the layers.
    EXPECT_EQ(pulsingSize(), 21);
}

TEST_F(FrameTickTest, ModesWithoutAStepOnlyRefreshTheLayersAndWindows) {
    for (int mode : {0, 26, -1, int(core::Idle), int(core::Finished)}) {
        // Called by hand because each mode needs its own dirty wall, hidden text and zero frame
        // counter. Without it the counter would reach 2 on the second mode.
        SetUp();
        core::setMode(mode);
        startText();
        shell::frameTick();
        EXPECT_FALSE(wallWaits()) << "mode " << mode;
        EXPECT_TRUE(textShown()) << "mode " << mode;
        EXPECT_EQ(core::getMode(), mode);
        EXPECT_EQ(core::gameGlobals().frameCounter, 1) << "mode " << mode;
    }
}

TEST_F(FrameTickTest, FatalExitLetsTheFrameFinishAndClosesOnTheNextPass) {
    // The division by zero raises the fatal error in the middle of the mode step, before the
    // layers and windows have had their turn.
    runLoneScene("WORK 5 /= 0\nEXIT 0");
    startText();
    platform::WindowHandlers h;
    // The exit arrives as a posted command, and this handler turns it into closing the window.
    h.command = [](int id) {
        if (id == core::kCmdExit) platform::closeMainWindow();
    };
    shell::frameTick();
    EXPECT_TRUE(core::runReport().fatal);
    EXPECT_FALSE(wallWaits());
    EXPECT_TRUE(textShown());
    EXPECT_EQ(core::gameGlobals().frameCounter, 1);
    // False tells the caller that the window has closed and its loop should end.
    EXPECT_FALSE(platform::dispatchPostedMessages(h));
}

TEST(RandomTest, OneFrameDrawsAndDiscardsOneNumber) {
    core::resetGameRandom();
    core::resetGameGlobals();
    core::setMode(core::Finished);  // a mode with no step of its own
    shell::frameTick();
    // From state one the generator yields 41 and then 18467. The frame used up the 41, so the next
    // caller gets the second number.
    EXPECT_EQ(core::gameRandom(), 18467);  // the second number from state one
}

TEST(WaitIconTest, CyclesThreeFramesEvery250msInvalidatingOnlyTheIcon) {
    platform::headless::reset();
    core::resetGameGlobals();
    core::setMode(core::WaitIcon);
    std::vector<int> shown;
    // Steps of 10 ms up to 1100 leave room for four changes at 250 ms each, but not for a fifth.
    for (int ms = 0; ms <= 1100; ms += 10) {
        platform::headless::setClock(static_cast<uint32_t>(ms));
        const int before = shell::waitIconState().iconFrame;
        shell::waitIconStep();
        // The frame being left is recorded, not the new one, so the list begins with frame 0 and
        // its last 0 shows that the cycle wrapped after 2.
        if (shell::waitIconState().iconFrame != before) shown.push_back(before);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    const auto& rects = platform::headless::invalidations();
    ASSERT_EQ(rects.size(), 4u);
    // Left, top, right and bottom of a 32 by 32 square. Each of the four changes repaints this
    // square and nothing more.
    for (const auto& r : rects) EXPECT_EQ(r, (std::array<int, 4>{564, 424, 596, 456}));
}

}  // namespace
