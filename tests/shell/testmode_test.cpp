// The hidden test mode: reached by the unlock sequence from the end picture, its menu, the
// voice player's clamp and cursors, and the picture tests' ends and exits.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "msgwin/list_window.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "shell/screens/screen_state.h"
#include "shell/screens_support.h"
#include "sound/sound.h"

namespace {

// Item indexes from 0, as highlight takes them. The list window's own row counts from 1, with 0
// for no row, so the checks below compare it with an index plus 1.
enum Menu { MusicRow = 0, Voices = 1, Effects = 2, Characters = 3, Events = 4 };
// Index 3 is left out because it is the second line showing the voice number, between the steps
// down and the steps up.
enum PlayerRow { Label = 0, Minus10 = 1, Minus1 = 2, Plus1 = 4, Plus10 = 5 };
enum PictureRow { Previous = 1, Next = 2, Wall = 4 };

// Each test starts in the open test menu, reached the way a player reaches it. The helpers then
// act through the mouse and run the frame that takes the action, so a test sees the state after
// the step.
class TestModeTest : public screens_test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The sequence is typed at the end picture, so the mode must be set before the first key.
        // The frame after the last key brings up the menu.
        core::setMode(core::Finished);
        for (char c : std::string("TALVIKGREBNUXO37PADWYH")) key(c);
        frame();
    }
    // A confirm on item index, and the frame whose step takes it.
    static void choose(int index) {
        highlight(index);
        click();
        frame();
    }
    static void cancel() {
        rightClick();
        frame();
    }
    // The items hold GBK text, while the literals here are UTF-8. Text that does not convert
    // becomes a question mark, which fails the comparison instead of ending the test run.
    static std::string row(int i) {
        return platform::gbkToUtf8(msgwin::listWindow().items[i].data()).value_or("?");
    }
};

TEST_F(TestModeTest, UnlockSequenceOpensTheMenuWithItsJingleOnce) {
    EXPECT_EQ(core::getMode(), core::TestMenu);
    EXPECT_EQ(tracedCount("bgm(102)"), 1);
    EXPECT_EQ(msgwin::listWindow().count, 5);
    EXPECT_EQ(row(0), "音乐测试");
    choose(Effects);
    EXPECT_EQ(core::getMode(), core::SoundTest);
    // The confirm's own frame has changed the mode. One more is run before the new screen's list
    // is checked, and the other tests do the same.
    frame();
    EXPECT_EQ(msgwin::listWindow().count, 26);
    cancel();
    EXPECT_EQ(core::getMode(), core::TestMenu);
    frame();
    // Still one: coming back from a test screen must not start the jingle again.
    EXPECT_EQ(tracedCount("bgm(102)"), 1);
    EXPECT_EQ(msgwin::listWindow().row, Effects + 1);  // reopened on the screen last chosen
}

TEST_F(TestModeTest, MusicTestPlaysARowOrStops) {
    choose(MusicRow);
    frame();
    EXPECT_EQ(msgwin::listWindow().count, 21);
    EXPECT_EQ(row(20), "ＢＧＭ停止");
    // Item 4 is music row 5, because the rows count from 1. Item 20, after the 20 tunes, is the
    // stop.
    choose(4);
    EXPECT_EQ(sound::soundState().currentRow, 5);
    EXPECT_TRUE(sound::soundState().playing);
    choose(20);
    EXPECT_FALSE(sound::soundState().playing);
    cancel();
    EXPECT_EQ(core::getMode(), core::TestMenu);
}

TEST_F(TestModeTest, VoiceNumberStaysWithinOneAndNineHundredNinetyNine) {
    choose(Voices);
    frame();
    choose(3);  // group 3
    ASSERT_EQ(core::getMode(), core::VoicePlayer);
    frame();
    EXPECT_EQ(row(0), "Voice:001");
    // Row 4 is item 3, the number line in the middle, so the player opens with the steps down
    // above and the steps up below.
    EXPECT_EQ(msgwin::listWindow().row, 4);
    // 1 - 10 would be -9, and the clamp holds it at 1. The next two steps then give 1 + 1 + 10 =
    // 12.
    choose(Minus10);
    EXPECT_EQ(shell::screenState().test.voiceNumber, 1);
    choose(Plus1);
    choose(Plus10);
    EXPECT_EQ(shell::screenState().test.voiceNumber, 12);
    EXPECT_EQ(row(3), "Voice:012");
    // From 12, 98 steps reach 992 and the 99th is clamped to 999. The other 21 must leave it
    // there.
    for (int i = 0; i < 120; ++i) choose(Plus10);
    EXPECT_EQ(shell::screenState().test.voiceNumber, 999);
    choose(Minus1);
    EXPECT_EQ(shell::screenState().test.voiceNumber, 998);
    // Confirming the number line plays the voice. The file is absent, so the trace shows the name
    // built from group 3 and number 998.
    choose(Label);
    EXPECT_TRUE(traced("WAVE\\YT998.WAV: sound file not found; playing nothing"));
}

TEST_F(TestModeTest, ConfirmWithNothingHighlightedStillReopensThePlayer) {
    choose(Voices);
    frame();
    choose(2);
    frame();
    choose(Plus1);
    ASSERT_EQ(msgwin::listWindow().row, Plus1 + 1);
    // -1 is the highlight of no item. The confirm must still bring the list back with all seven
    // items, keep the number at 2 and remember no row.
    choose(-1);
    EXPECT_EQ(msgwin::listWindow().row, 0);
    EXPECT_EQ(msgwin::listWindow().count, 7);
    EXPECT_EQ(shell::screenState().test.voiceNumber, 2);
}

TEST_F(TestModeTest, CancellingThePlayerReturnsToTheGroupJustPlayed) {
    choose(Voices);
    frame();
    choose(7);
    frame();
    // Leaves the player on its own row 6, so that the check for row 8 below can only be met by the
    // remembered group, 7 + 1.
    choose(Plus10);
    cancel();
    EXPECT_EQ(core::getMode(), core::VoiceGroupTest);
    frame();
    EXPECT_EQ(msgwin::listWindow().count, 12);
    EXPECT_EQ(msgwin::listWindow().row, 8);
    cancel();
    EXPECT_EQ(core::getMode(), core::TestMenu);
}

TEST_F(TestModeTest, PictureTestsStopAtTheirFirstAndLastPictures) {
    struct Case {
        int menu;
        int last;
    };
    for (const auto& c : {Case{Characters, graphics::kCharacterPictureCount - 1},
                          Case{Events, graphics::kEventPictureCount - 1}}) {
        // Each pass needs a freshly unlocked menu. The framework has already run SetUp once and
        // will run TearDown again at the end, so the fixture must bear both being repeated.
        SetUp();
        choose(c.menu);
        frame();
        // A reference, because the index is written below and the screen itself must see the
        // change.
        auto& p = c.menu == Characters ? shell::screenState().test.chara
                                       : shell::screenState().test.event;
        EXPECT_EQ(p.index, 0);
        choose(Previous);
        EXPECT_EQ(p.index, 0);
        choose(Next);
        EXPECT_EQ(p.index, 1);
        // Jumps to the last picture but one, so that a single step reaches the end and the next
        // one proves the stop.
        p.index = c.last - 1;
        choose(Next);
        EXPECT_EQ(p.index, c.last);
        EXPECT_EQ(p.lastShown, c.last);
        choose(Next);
        EXPECT_EQ(p.index, c.last);
        EXPECT_EQ(row(0), (c.menu == Characters ? "Chara:" : "Event:") + std::to_string(c.last));
        TearDown();
    }
}

TEST_F(TestModeTest, CharacterTestDimsTheWallAndBack) {
    choose(Characters);
    frame();
    EXPECT_EQ(graphics::layerState().wallLevel, 128);
    // The same item switches both ways: 128 goes to 0 and the second confirm brings 128 back. The
    // list is open again with its five items in between.
    choose(Wall);
    EXPECT_EQ(graphics::layerState().wallLevel, 0);
    EXPECT_EQ(msgwin::listWindow().count, 5);
    choose(Wall);
    EXPECT_EQ(graphics::layerState().wallLevel, 128);
}

TEST_F(TestModeTest, LeavingTheEventTestEndsEventModeAndRestoresTheWall) {
    choose(Events);
    frame();
    EXPECT_EQ(core::getWork(core::kWorkEventMode), 1);
    // Row 3 is item 2, so the list opens on the step to the next picture.
    EXPECT_EQ(msgwin::listWindow().row, 3);
    graphics::layerState().wallDirty = 0;
    cancel();
    EXPECT_EQ(core::getMode(), core::TestMenu);
    // Event mode is a work value of the game, not of this screen, so it would stay set in the menu
    // if leaving did not clear it.
    EXPECT_EQ(core::getWork(core::kWorkEventMode), 0);
    EXPECT_TRUE(graphics::layerState().cgName.empty());
    EXPECT_FALSE(shell::screenState().test.event.list.shown);
    frame();
    EXPECT_EQ(msgwin::listWindow().count, 5);
}

}  // namespace
