// The options screen: its menus, the music, sound and display switches, the confirmation
// and the return to the day with the command menu on "系统".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/window_commands.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "shell/screens/options.h"
#include "shell/screens/screen_state.h"
#include "shell/screens_support.h"
#include "shell/window/input.h"
#include "sound/sound.h"

namespace {

// The items of the main menu in their order on screen, used as indexes for choose.
enum Main { Music = 0, Sound = 1, Display = 2, End = 3 };

// Each test begins on the options screen, opened from the day mode as in the game. Items are
// passed to choose counted from 0, while the list window reports its row counted from 1.
class OptionsTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        core::setMode(core::Day);
        shell::openOptions();
    }
    // A confirm on item index of the menu shown, and the step that takes it.
    static void choose(int index) {
        highlight(index);
        click();
        frame();
    }
    static std::string shownText() {
        const auto& text = msgwin::messageWindow().layout;
        // The window holds GBK bytes that end at a zero, and the tests compare UTF-8. Text that
        // cannot be converted becomes a question mark, which matches no expected text.
        return platform::gbkToUtf8(std::string(text.data())).value_or("?");
    }
    // Through a sub-menu to the confirmation, then the click that returns to the options.
    static void change(int menu, int item) {
        choose(menu);
        // The sub-menu opens on the step after the choice, so one more frame has to pass before an
        // item can be picked from it.
        frame();
        choose(item);
        // This leaves only the helper when it fails. On success the game is still waiting for the
        // click that returns to the options, and the caller has to make it.
        ASSERT_EQ(core::getMode(), core::WaitReturn);
    }
};

TEST_F(OptionsTest, OpensOnTheMainMenuWithItsText) {
    EXPECT_EQ(core::getMode(), core::Options);
    EXPECT_EQ(core::gameGlobals().savedMode, core::Options);
    EXPECT_EQ(shownText(), "环境设定变更\n\n请选择变更项目");
    EXPECT_EQ(msgwin::listWindow().count, 4);
    // Row 1 is the first item.
    EXPECT_EQ(msgwin::listWindow().row, 1);
}

TEST_F(OptionsTest, MusicOnWhileOnRestartsMusicOnRowThree) {
    sound::bgm(7);
    change(Music, 0);
    EXPECT_EQ(shownText(), "音乐开启");
    EXPECT_EQ(sound::soundState().musicFlag, 1);
    // Choosing "on" starts row 3 even though row 7 was playing. It does not resume the earlier
    // row.
    EXPECT_EQ(sound::soundState().currentRow, 3);
    click();
    // The click changes the mode at once, but the menu and its shorter text come back only with
    // the next frame.
    EXPECT_EQ(core::getMode(), core::Options);
    frame();
    EXPECT_EQ(shownText(), "请选择变更项目");
    EXPECT_EQ(msgwin::listWindow().count, 4);
}

// Music switched off on this screen or by the menu bar plays its row again when the other
// switches it on; "音乐ＯＦＦ" chosen while music is already off keeps that row.
TEST_F(OptionsTest, MusicOffHereOrOnTheMenuBarResumesItsRowFromEither) {
    enum Switch { Menu, OptionsOff, OptionsOn };
    struct Case {
        const char* what;
        std::vector<Switch> switches;
        int row;
    };
    // The case with two offs is the delicate one: at the second, no row is playing, and storing
    // that would overwrite the remembered 7. The menu would then have nothing to resume.
    const Case cases[] = {
        {"off here, on by the menu", {OptionsOff, Menu}, 7},
        {"off by the menu, on by the menu", {Menu, Menu}, 7},
        {"off here twice, on by the menu", {OptionsOff, OptionsOff, Menu}, 7},
        {"off by the menu, off here, on by the menu", {Menu, OptionsOff, Menu}, 7},
        // This screen's "音乐ＯＮ" then plays row 3 in any case.
        {"off by the menu, on here", {Menu, OptionsOn}, 3},
    };
    for (const auto& c : cases) {
        // SetUp and TearDown are called by hand around each case, so that no remembered row or
        // switch passes from one case to the next.
        SetUp();
        sound::bgm(7);
        for (Switch s : c.switches) {
            if (s == Menu) {
                shell::onCommand(core::kCmdMusic);
                continue;
            }
            // Item 0 is "on" and item 1 is "off".
            change(Music, s == OptionsOn ? 0 : 1);
            // The click and the frame lead back to the main menu, where the next switch has to
            // start.
            click();
            frame();
        }
        EXPECT_EQ(sound::soundState().musicFlag, 1) << c.what;
        EXPECT_EQ(sound::soundState().currentRow, c.row) << c.what;
        EXPECT_TRUE(platform::headless::menuChecked(core::kCmdMusic)) << c.what;
        TearDown();
    }
}

TEST_F(OptionsTest, SubMenuHeadingShowsTheStateAndOpensOnIt) {
    struct Case {
        int menu;
        // For the display menu this means full screen, which is its second item.
        bool off;
        const char* heading;
        int row;
    };
    for (const auto& c :
         {Case{Music, false, "音乐：现在ＯＮ", 1}, Case{Music, true, "音乐：现在ＯＦＦ", 2},
          Case{Sound, false, "音效：现在ＯＮ", 1}, Case{Sound, true, "音效：现在ＯＦＦ", 2},
          Case{Display, false, "画面状态：现在ＷＩＮＤＯＷＳ模式\n\n", 1},
          Case{Display, true, "画面状态：现在全画面模式\n\n", 2}}) {
        SetUp();
        // The state is changed while the main menu is up, because the heading is built when the
        // sub-menu opens. The flags are set directly, so no confirmation gets in the way.
        if (c.off && c.menu == Music) sound::soundState().musicFlag = 0;
        if (c.off && c.menu == Sound) sound::soundState().soundFlag = 0;
        if (c.off && c.menu == Display) shell::toggleFullScreen();
        choose(c.menu);
        frame();
        EXPECT_EQ(shownText(), c.heading);
        // The highlight starts on the current state: row 1 for on or window mode, row 2 for off or
        // full screen.
        EXPECT_EQ(msgwin::listWindow().row, c.row) << c.heading;
        EXPECT_EQ(msgwin::listWindow().count, 2);
        TearDown();
    }
}

TEST_F(OptionsTest, SwitchesAndTheirConfirmations) {
    change(Music, 1);
    EXPECT_EQ(shownText(), "音乐关闭");
    EXPECT_EQ(sound::soundState().musicFlag, 0);
    // The menu bar is shown during this test, so the mark follows the switch at once.
    EXPECT_FALSE(platform::headless::menuChecked(core::kCmdMusic));
    click();
    frame();
    change(Sound, 1);
    EXPECT_EQ(shownText(), "音效关闭");
    EXPECT_EQ(sound::soundState().soundFlag, 0);
    click();
    frame();
    change(Sound, 0);
    EXPECT_EQ(shownText(), "音效开启");
    EXPECT_EQ(sound::soundState().soundFlag, 1);
}

TEST_F(OptionsTest, WindowsInWindowModeChangesNothingButConfirms) {
    // The game is already in window mode. Item 0 sets a state and does not toggle it, or this
    // choice would go to full screen.
    change(Display, 0);
    EXPECT_EQ(shownText(), "WINDOWS視窗模式");
    EXPECT_FALSE(platform::headless::fullScreen());
    EXPECT_EQ(shell::inputState().fullScreen, 0);
    EXPECT_TRUE(platform::headless::menuBarShown());
    click();
    frame();
    change(Display, 1);
    EXPECT_EQ(shownText(), "全画面模式");
    EXPECT_TRUE(platform::headless::fullScreen());
    EXPECT_EQ(shell::inputState().fullScreen, 1);
}

TEST_F(OptionsTest, ChecksFollowOnlyWhileTheMenuBarIsShown) {
    // The bar is hidden without going to full screen, which shows that the marks depend on the bar
    // alone.
    shell::showMenuBar(false);
    change(Music, 1);
    EXPECT_TRUE(platform::headless::menuChecked(core::kCmdMusic));
    shell::showMenuBar(true);
    // Showing the bar again brings the mark in line with the music, which went off meanwhile.
    EXPECT_FALSE(platform::headless::menuChecked(core::kCmdMusic));
}

TEST_F(OptionsTest, ConfirmBeforeTheHighlightIsDrawnReopensTheMenu) {
    // Here the highlight has no item yet, so the confirm cannot be matched to a choice. The screen
    // goes back to state 0 with no menu shown and opens it again on the next frame.
    choose(msgwin::kNotDrawn);
    EXPECT_EQ(core::getMode(), core::Options);
    EXPECT_EQ(shell::screenState().options.state, 0);
    EXPECT_EQ(shell::screenState().options.menuShown, 0);
    frame();
    EXPECT_EQ(shell::screenState().options.menuShown, 1);
    EXPECT_EQ(msgwin::listWindow().count, 4);
}

TEST_F(OptionsTest, PendingCancelIsLeftForTheNextScreen) {
    rightClick();
    for (int i = 0; i < 5; ++i) frame();
    // Five steps neither act on the cancel nor clear it, so the flag is still set for whichever
    // screen comes next.
    EXPECT_EQ(core::shellState().cancelled, 1);
    EXPECT_EQ(core::getMode(), core::Options);
}

TEST_F(OptionsTest, EndReturnsToTheDayWithTheCommandMenuOnSystem) {
    choose(End);
    EXPECT_EQ(core::getMode(), core::Day);
    // The saved mode was Options while this screen was open. It has to go back to the day as well,
    // or a later return would lead here again.
    EXPECT_EQ(core::gameGlobals().savedMode, core::Day);
    const auto& list = msgwin::listWindow();
    EXPECT_EQ(list.count, 5);
    // Row 5 counted from 1 is items[4], so the highlight rests on the entry that led to this
    // screen.
    EXPECT_EQ(list.row, 5);
    EXPECT_EQ(platform::gbkToUtf8(std::string(list.items[4].data())).value_or(""), "系统");
}

}  // namespace
