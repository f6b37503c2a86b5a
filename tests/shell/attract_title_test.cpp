// The attract loop's timing, the confirms that skip it, and the title menu's choices.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "save/save_screens.h"
#include "shell/screens/screen_state.h"
#include "shell/screens/title.h"
#include "shell/screens_support.h"

namespace {

using screens_test::ScreensTest;
using AttractTest = ScreensTest;

// The index is compared only while the mode is Opening. The 15 given for the title card is not
// checked.
struct Stage {
    int mode, index, seconds;
};

// With no input each picture stays for its seconds: the set-up's deadline lies that far
// ahead, and the next picture comes on the first frame after it.
TEST_F(AttractTest, LoopShowsEachPictureForItsTimeAndStartsAgainWithTheLogo) {
    // The list comes to 18 stages. One round lasts 3 + 11 + 14 * 4 + 20 = 90 seconds, and the
    // second Logo entry proves that the loop closes.
    std::vector<Stage> expected = {{core::Logo, 0, 3}, {core::Opening, 0, 11}};
    for (int i = 1; i <= 14; ++i) expected.push_back({core::Opening, i, 4});
    expected.push_back({core::TitleCard, 15, 20});
    expected.push_back({core::Logo, 0, 3});
    auto& s = core::shellState();
    const auto& screens = shell::screenState();
    for (size_t k = 0; k < expected.size(); ++k) {
        const auto& e = expected[k];
        ASSERT_EQ(core::getMode(), e.mode) << "stage " << k;
        if (e.mode == core::Opening) {
            ASSERT_EQ(screens.openingIndex, e.index) << "stage " << k;
        }
        // The mode was already entered by the last frame of the stage before, but the deadline can
        // be read only after this frame has run the set-up.
        frame();
        ASSERT_EQ(s.timerArmed, 1) << "stage " << k;
        const uint32_t deadline = s.deadline;
        // This holds only while the clock still reads what the set-up read, so nothing that
        // advances it may come between.
        EXPECT_EQ(deadline - platform::clockMs(), static_cast<uint32_t>(e.seconds) * 1000u)
            << "stage " << k;
        // The repeated logo is checked for its set-up only; waiting it out would need a further
        // entry to compare with.
        if (k + 1 == expected.size()) break;
        // A copy is needed because screens is a reference to live state. Between two slides the
        // mode stays Opening and only the index changes, so the loop has to watch both.
        const int index = screens.openingIndex;
        uint32_t before = 0;
        while (core::getMode() == e.mode && screens.openingIndex == index) {
            before = platform::clockMs();
            frame();
        }
        // The frame that ended the stage read a clock at the deadline (in the slides after
        // their 60-ms wait); the frame before it had not reached it.
        const uint32_t waited = e.mode == core::Opening ? 60 : 0;
        EXPECT_LT(before, deadline) << "stage " << k;
        // For a deadline D the last frame short of it began between D - 16 and D - 1, or from D -
        // 76 on in the slides.
        EXPECT_GE(before + 16 + waited, deadline) << "stage " << k;
    }
    EXPECT_EQ(core::getMode(), core::Logo);
}

TEST_F(AttractTest, ConfirmInLogoOrOpeningGoesToTitleCardAndThereToTheMenu) {
    for (int mode : {core::Logo, core::Opening}) {
        // The framework has already run SetUp once and runs TearDown once more after the body, so
        // both must bear being called repeatedly. Each pass needs its own fresh state.
        SetUp();
        core::setMode(mode);
        frame();
        click();
        EXPECT_EQ(core::getMode(), core::TitleCard) << mode;
        EXPECT_EQ(core::shellState().timerArmed, 0) << mode;
        frame();
        EXPECT_TRUE(traced("opcg(TITLESX.BMP)"));
        click();
        EXPECT_EQ(core::getMode(), core::TitleMenu);
        TearDown();
    }
}

TEST_F(AttractTest, TitleMenuLeftAloneClosesTheListAndReturnsToTheLogo) {
    core::setMode(core::TitleMenu);
    frame();
    EXPECT_TRUE(traced("opcg(TITLEX.BMP)"));
    EXPECT_EQ(msgwin::listWindow().choiceOpen, 1);
    const uint32_t opened = platform::clockMs();
    ASSERT_TRUE(runUntilMode(core::Logo));
    EXPECT_GE(platform::clockMs() - opened, 30000u);
    // The upper bound allows one 16-ms frame and a second of slack beyond the 30 seconds.
    EXPECT_LT(platform::clockMs() - opened, 30000u + 16u + 1000u);
    EXPECT_EQ(msgwin::listWindow().choiceOpen, 0);
    // The choice is closed by the time the logo's mode is set, while the list's active flag is
    // checked only after one further frame.
    frame();
    EXPECT_EQ(msgwin::listWindow().active, false);
}

TEST_F(AttractTest, TitleChoiceByHighlightedIndex) {
    struct Case {
        int highlighted, mode;
    };
    // Only index 0 starts a new game. Item 1, an item not drawn and no item at all (-1) lead to
    // the load screen.
    for (const auto& c : {Case{0, core::NewGameQuestions}, Case{1, core::LoadScreen},
                          Case{msgwin::kNotDrawn, core::LoadScreen}, Case{-1, core::LoadScreen}}) {
        SetUp();
        core::setMode(core::TitleMenu);
        frame();
        highlight(c.highlighted);
        click();
        EXPECT_EQ(core::getMode(), c.mode) << c.highlighted;
        if (c.mode == core::LoadScreen) {
            EXPECT_EQ(save::saveScreens().returnMode, core::Logo) << c.highlighted;
            EXPECT_EQ(msgwin::listWindow().x, 232) << c.highlighted;
        } else {
            EXPECT_EQ(core::gameGlobals().savedMode, core::NewGameQuestions);
            EXPECT_EQ(msgwin::listWindow().choiceOpen, 1);  // the first question waits
        }
        TearDown();
    }
}

}  // namespace
