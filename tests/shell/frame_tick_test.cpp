// The frame tick's order, the number it draws each frame, the wait icon and fatalExit.
#include "shell/window/frame_tick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/core_reset.h"
#include "core/random.h"
#include "core/scenario_state.h"
#include "core/window_commands.h"
#include "graphics/layers.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/screens/wait_icon.h"

namespace {

std::vector<std::string> calls;

void recordMode() { calls.push_back("mode" + std::to_string(core::getMode())); }
template <int N>
void recordLayer(int layerSet) {
    static const char* names[] = {"wall", "bg", "cg", "date", "markers", "list", "msg"};
    calls.push_back(std::string(names[N]) + std::to_string(layerSet));
}

class FrameTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        core::resetCore();
        graphics::resetLayers();
        shell::resetWaitIcon();
        platform::headless::reset();
        auto& steps = shell::frameSteps();
        steps = shell::FrameSteps{};
        for (auto& step : steps.modeSteps) step = recordMode;
        steps.layerUpdates = {recordLayer<0>, recordLayer<1>, recordLayer<2>, recordLayer<3>,
                              recordLayer<4>};
        steps.liststep = recordLayer<5>;
        steps.msgstep = recordLayer<6>;
    }
};

TEST_F(FrameTickTest, RunsModeStepThenLayersThenWindowsThenEndsTheFrame) {
    core::setMode(core::Day);
    shell::frameTick();
    EXPECT_EQ(calls, (std::vector<std::string>{"mode7", "wall1", "bg1", "cg1", "date1", "markers1",
                                               "list1", "msg1"}));
    EXPECT_EQ(core::gameGlobals().frameCounter, 1);
    EXPECT_EQ(core::gameRandomState(), 1u * 214013u + 2531011u);
}

TEST_F(FrameTickTest, FullPictureRefreshesOnlyTheWindows) {
    graphics::layerState().fullPicture = true;
    core::setMode(core::Logo);
    shell::frameTick();
    EXPECT_EQ(calls, (std::vector<std::string>{"mode1", "list1", "msg1"}));
}

TEST_F(FrameTickTest, ModesOutsideTheTableRunNoStepButRefreshTheLayers) {
    for (int mode : {0, 26, -1}) {
        calls.clear();
        core::setMode(mode);
        shell::frameTick();
        ASSERT_EQ(calls.size(), 7u) << "mode " << mode;
        EXPECT_EQ(calls.front(), "wall1");
    }
    calls.clear();
    core::setMode(core::Finished);
    shell::frameTick();
    EXPECT_EQ(calls.front(), "mode25");
}

TEST_F(FrameTickTest, FatalExitLetsTheFrameFinishAndClosesOnTheNextPass) {
    shell::frameSteps().modeSteps[core::Day] = [] {
        core::fatalExit(3);
        calls.push_back("after");
    };
    core::setMode(core::Day);
    bool closed = false;
    platform::WindowHandlers h;
    h.command = [](int id) {
        if (id == core::kCmdExit) platform::closeMainWindow();
    };
    shell::frameTick();
    EXPECT_EQ(calls.front(), "after");
    EXPECT_EQ(calls.back(), "msg1");
    EXPECT_EQ(core::gameGlobals().frameCounter, 1);
    closed = !platform::dispatchPostedMessages(h);
    EXPECT_TRUE(closed);
}

TEST(RandomTest, OneFrameDrawsAndDiscardsOneNumber) {
    core::resetGameRandom();
    core::resetGameGlobals();
    shell::frameSteps() = shell::FrameSteps{};
    shell::frameTick();
    EXPECT_EQ(core::gameRandom(), 18467);  // the second number from state one
}

TEST(WaitIconTest, CyclesThreeFramesEvery250msInvalidatingOnlyTheIcon) {
    platform::headless::reset();
    core::resetGameGlobals();
    shell::installGameSteps();
    core::setMode(core::WaitIcon);
    std::vector<int> shown;
    for (int ms = 0; ms <= 1100; ms += 10) {
        platform::headless::setClock(static_cast<uint32_t>(ms));
        const int before = shell::waitIconState().iconFrame;
        shell::waitIconStep();
        if (shell::waitIconState().iconFrame != before) shown.push_back(before);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    const auto& rects = platform::headless::invalidations();
    ASSERT_EQ(rects.size(), 4u);
    for (const auto& r : rects) EXPECT_EQ(r, (std::array<int, 4>{564, 424, 596, 456}));
}

}  // namespace
