// Hands-free play: a wait is clicked once it has been on screen for the pause, and a menu
// item asked for that the menu does not offer is reported.
#include "shell/run/auto_play.h"

#include <gtest/gtest.h>

#include "core/run_report.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "platform/headless/headless.h"
#include "shell/screens_support.h"

namespace {

class AutoPlayTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Auto play and the run report are global state, so they are cleared both before and after
        // a test; otherwise choices or errors would reach the next one.
        shell::resetAutoPlay();
        core::resetRunReport();
        platform::headless::setClock(1000);
    }
    void TearDown() override {
        shell::resetAutoPlay();
        core::resetRunReport();
        ScreensTest::TearDown();
    }
};

TEST_F(AutoPlayTest, AWaitIsClickedOnlyAfterThePauseAndOnlyWithAuto) {
    core::setMode(core::WaitIcon);
    for (const bool clickWaits : {false, true}) {
        // The second pass must time its wait from the start, not from the moment the first pass
        // saw it.
        shell::resetAutoPlay();
        shell::autoPlay().clickWaits = clickWaits;
        core::shellState().clicked = 0;
        // The pause counts from this first step. One millisecond short of kAutoPauseMs nothing may
        // be clicked, and the last millisecond brings the click, if clickWaits is set.
        shell::autoPlayStep();
        platform::headless::advanceClock(shell::kAutoPauseMs - 1);
        shell::autoPlayStep();
        EXPECT_EQ(core::shellState().clicked, 0);
        platform::headless::advanceClock(1);
        shell::autoPlayStep();
        EXPECT_EQ(core::shellState().clicked, clickWaits ? 1 : 0);
    }
}

TEST_F(AutoPlayTest, AChoiceBeyondTheMenusItemsIsReportedAndChoosingStops) {
    core::setMode(core::Day);
    core::gameGlobals().menuPending = true;
    msgwin::listWindow().visible = true;
    // Items count from 0, so a menu showing 2 offers items 0 and 1, and choice 2 is the first one
    // beyond it.
    msgwin::menuState().shown = 2;
    shell::autoPlay().choices = {2};
    shell::autoPlayStep();
    platform::headless::advanceClock(shell::kAutoPauseMs);
    shell::autoPlayStep();
    ASSERT_EQ(core::runReport().errors.size(), 1u);
    EXPECT_EQ(core::runReport().errors[0], "--choose: menu 1 offers 2 items; item 2 cannot be chosen");
    EXPECT_TRUE(shell::autoPlay().choices.empty());
    // A refused choice must not fall back to clicking whatever is highlighted.
    EXPECT_EQ(core::shellState().clicked, 0);
}

}  // namespace
