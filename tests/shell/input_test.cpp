// Clicks and keys: the confirm of each mode, the key latch, cancel, the pointer keys, Escape
// in full screen and the unlock sequence.
#include "shell/window/input.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/state_registry.h"
#include "core/window_commands.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/screens/screen_state.h"
#include "shell/window/window_resources.h"
#include "sound/sound.h"
#include "trace_capture.h"

namespace {

// The input handlers act on a message only if the platform also reports the key or button as down.
// The helpers therefore set the headless key state before they call a handler, and a test that
// skips this step sees its message dropped.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setWindowResources(shell::windowResources());  // as the game starts
        platform::headless::reset();
        core::resetGame();
        msgwin::msginit();
    }

    static void click() {
        platform::headless::setKeyDown(platform::kVkLButton, true);
        shell::onLeftButtonDown(10, 10);
        platform::headless::setKeyDown(platform::kVkLButton, false);
        shell::onLeftButtonUp(10, 10);
    }
    // Only the press is sent, since a cancel takes effect without waiting for the release.
    static void rightClick() {
        platform::headless::setKeyDown(platform::kVkRButton, true);
        shell::onRightButtonDown(10, 10);
        platform::headless::setKeyDown(platform::kVkRButton, false);
    }
    // A key pressed and held: its down message only.
    static void press(int vk) {
        // The key stays down after this call, so a second press of the same key acts like a repeat
        // unless release comes between.
        platform::headless::setKeyDown(vk, true);
        shell::onKeyDown(vk);
    }
    static void release(int vk) {
        platform::headless::setKeyDown(vk, false);
        shell::onKeyUp(vk);
    }
    static void armWait() {
        // The deadline only has to differ from zero, so that clearing it can be seen.
        core::shellState().deadline = 1234;
        core::shellState().timerArmed = 1;
    }
    static bool waitCleared() {
        // Both fields must be zero. A confirm that reset just one of them would leave the wait
        // half armed.
        return core::shellState().deadline == 0 && core::shellState().timerArmed == 0;
    }
};

// One row of the confirm table: the mode and list state before a single confirm, then the mode,
// click flag, wait and message window expected after it.
struct ConfirmCase {
    int mode;
    bool listVisible;
    int modeAfter;
    int clicked;
    bool waitCleared;
    bool messageHidden;
};

TEST_F(InputTest, ConfirmActsByMode) {
    // Modes 11 and 14 go back to the saved mode, so it is given a value that differs from both and
    // the return shows.
    const int saved = core::SaveScreen;
    // Mode 7 appears twice because its confirm depends on the list. With no list shown nothing
    // happens and even the wait stays armed; with the list shown the click is flagged and the wait
    // cleared. Mode 4 moves on to 6 and also hides the message.
    std::vector<ConfirmCase> cases = {
        {1, false, 3, 0, true, false},     {2, false, 3, 0, true, false},
        {3, false, 4, 0, true, false},     {4, false, 6, 0, true, true},
        {5, false, 5, 0, true, false},     {7, false, 7, 0, false, false},
        {7, true, 7, 1, true, false},      {11, false, saved, 0, true, true},
        {14, false, saved, 1, true, true}, {0, false, 0, 0, true, false},
        {26, false, 26, 0, true, false},
    };
    // These modes stay where they are and only flag the click, leaving their own step to act on
    // it.
    for (int m : {6, 8, 9, 10, 17, 19, 20, 21, 22, 23, 24})
        cases.push_back({m, false, m, 1, true, false});
    // Here a confirm ends the wait and has no other effect that the table can see.
    for (int m : {12, 13, 15, 16, 18, 25}) cases.push_back({m, false, m, 0, true, false});
    for (const auto& c : cases) {
        for (bool byKey : {false, true}) {
            // The reset comes first in each pass because it would wipe the saved mode, list flag
            // and wait that the following lines set up.
            SetUp();
            core::gameGlobals().savedMode = saved;
            msgwin::listWindow().visible = c.listVisible;
            // The text must be up beforehand, or a mode that hides it could not be told from one
            // that leaves it alone.
            msgwin::msgstart("x");
            core::setMode(c.mode);
            armWait();
            if (byKey)
                press(platform::kVkReturn);
            else
                click();
            const std::string what = "mode " + std::to_string(c.mode) + (byKey ? " key" : " click");
            EXPECT_EQ(core::getMode(), c.modeAfter) << what;
            EXPECT_EQ(core::shellState().clicked, c.clicked) << what;
            EXPECT_EQ(waitCleared(), c.waitCleared) << what;
            EXPECT_EQ(!msgwin::messageWindow().visible, c.messageHidden) << what;
        }
    }
}

TEST_F(InputTest, AClickInTheDayModeCountsOnlyWhileTheListIsShown) {
    msgwin::listinit();
    core::setMode(core::Day);
    // The button stays down for both calls below, so the list is the only thing that differs
    // between them.
    platform::headless::setKeyDown(platform::kVkLButton, true);
    msgwin::listclose();
    shell::onLeftButtonDown(0, 0);
    EXPECT_EQ(core::shellState().clicked, 0);
    const std::string_view rows[] = {"Item0", "Item1", "Item2", "Item3", "Item4"};
    // Zero is the success result of listopen. Without this check a list that failed to open would
    // look like an ignored click.
    ASSERT_EQ(msgwin::listopen(rows, 1), 0);
    shell::onLeftButtonDown(0, 0);
    EXPECT_EQ(core::shellState().clicked, 1);
}

TEST_F(InputTest, AllFourConfirmKeysConfirm) {
    for (int vk :
         {platform::kVkReturn, platform::kVkLeft, platform::kVkRight, platform::kVkNumpad0}) {
        // The mode is put back for each key, because the confirm before it has already moved on to
        // the title card.
        core::setMode(core::Logo);
        press(vk);
        release(vk);
        EXPECT_EQ(core::getMode(), core::TitleCard) << vk;
    }
}

// In modes that only flag a confirm, the latch stops key repeat from confirming again on the next
// screen. The trace is: press sets flag and latch, repeat is ignored, a release opens the latch,
// and the next key message counts.
TEST_F(InputTest, AHeldKeyConfirmsOnceInTheFlagModesUntilAKeyIsReleased) {
    core::setMode(core::LoadScreen);
    press(platform::kVkReturn);
    EXPECT_EQ(core::shellState().clicked, 1);
    EXPECT_EQ(shell::inputState().keyLatch, 1);
    core::shellState().clicked = 0;         // the screen took it
    shell::onKeyDown(platform::kVkReturn);  // key repeat
    EXPECT_EQ(core::shellState().clicked, 0);
    // The Up key was never pressed here. The latch does not remember which key set it, so a
    // release of another key opens it too.
    release(platform::kVkUp);  // any key's release
    EXPECT_EQ(shell::inputState().keyLatch, 0);
    shell::onKeyDown(platform::kVkReturn);
    EXPECT_EQ(core::shellState().clicked, 1);
}

TEST_F(InputTest, KeysOutsideTheFlagModesSetNoLatch) {
    core::setMode(core::NewGameQuestions);
    for (int repeat = 0; repeat < 3; ++repeat) press(platform::kVkReturn);
    // Each press took the questions a step on.
    EXPECT_EQ(shell::screenState().questions.quizClicks, 3);
    EXPECT_EQ(shell::inputState().keyLatch, 0);
}

// The click flag goes 1, 0, 1 over three clicks, as a click on a pending confirm takes it back.
// The key then leaves it at 1 instead of turning it to 0.
TEST_F(InputTest, AClickWithdrawsAPendingConfirmButAKeyDoesNot) {
    core::setMode(core::WaitIcon);
    click();
    EXPECT_EQ(core::shellState().clicked, 1);
    armWait();
    click();
    EXPECT_EQ(core::shellState().clicked, 0);
    EXPECT_FALSE(waitCleared());  // the withdrawal does nothing else
    click();
    press(platform::kVkReturn);
    EXPECT_EQ(core::shellState().clicked, 1);
}

// No key state is set, so the platform reports everything as up and the four messages count as
// stale. The pointer staying at 0 shows that the Down key was dropped as well.
TEST_F(InputTest, ButtonsAndKeysNoLongerDownAreDropped) {
    core::setMode(core::WaitIcon);
    shell::onLeftButtonDown(1, 1);
    shell::onRightButtonDown(1, 1);
    shell::onKeyDown(platform::kVkReturn);
    shell::onKeyDown(platform::kVkDown);
    EXPECT_EQ(core::shellState().clicked, 0);
    EXPECT_EQ(core::shellState().cancelled, 0);
    EXPECT_EQ(core::gameGlobals().pointerY, 0);
}

TEST_F(InputTest, CancelOnlyInTheFlagModesAndNeverClearsTheWait) {
    for (int mode = 0; mode <= 26; ++mode) {
        // Mode 7 is included without regard to the list: a confirm there needs the list to be
        // shown, a cancel does not.
        const bool counts = (mode >= 6 && mode <= 10) || mode == 17 || (mode >= 19 && mode <= 24);
        for (bool byKey : {false, true}) {
            SetUp();
            core::setMode(mode);
            armWait();
            if (byKey)
                press(platform::kVkBack);
            else
                rightClick();
            EXPECT_EQ(core::shellState().cancelled, counts ? 1 : 0) << mode;
            // Only the key sets the latch. A mouse button does not repeat, so a right click leaves
            // it at 0.
            EXPECT_EQ(shell::inputState().keyLatch, counts && byKey ? 1 : 0) << mode;
            EXPECT_FALSE(waitCleared()) << mode;
        }
    }
    SetUp();
    core::setMode(core::SaveScreen);
    press(platform::kVkBack);
    // Plays the part of a screen that has taken the cancel. The key is still held, so the next
    // press must not raise it again.
    core::shellState().cancelled = 0;
    press(platform::kVkBack);  // latched
    EXPECT_EQ(core::shellState().cancelled, 0);
}

TEST_F(InputTest, PointerFollowsTheMouseAndUpDownMoveItByARow) {
    shell::onMouseMove(300, 200);
    press(platform::kVkUp);
    // A row is 32 pixels: 200 less 32 is 168, and two steps down from there give 232. The
    // horizontal position stays at 300.
    EXPECT_EQ(core::gameGlobals().pointerY, 168);
    press(platform::kVkDown);
    press(platform::kVkDown);
    EXPECT_EQ(core::gameGlobals().pointerX, 300);
    EXPECT_EQ(core::gameGlobals().pointerY, 232);
}

TEST_F(InputTest, AButtonReleaseRepaintsTheWindow) {
    // Setup may already have asked for repaints, and the count of one below must cover the release
    // alone.
    platform::headless::invalidations().clear();
    shell::onLeftButtonUp(5, 5);
    ASSERT_EQ(platform::headless::invalidations().size(), 1u);
    EXPECT_EQ(platform::headless::invalidations()[0], (std::array<int, 4>{0, 0, 640, 480}));
}

// In window mode Escape leaves the bar in place. In full screen it shows and hides the bar, and
// showing it brings the check marks up to date. The sound mark therefore stays on while the bar is
// hidden and goes off when the bar returns.
TEST_F(InputTest, EscapeTogglesTheMenuBarOnlyInFullScreen) {
    press(platform::kVkEscape);
    EXPECT_TRUE(platform::headless::menuBarShown());
    EXPECT_EQ(shell::inputState().menuBarShown, 1);
    shell::toggleFullScreen();
    EXPECT_FALSE(platform::headless::menuBarShown());
    shell::toggleSound();  // from the options screen while the bar is off: no check touched
    EXPECT_TRUE(platform::headless::menuChecked(core::kCmdSound));
    press(platform::kVkEscape);
    EXPECT_TRUE(platform::headless::menuBarShown());
    EXPECT_EQ(shell::inputState().menuBarShown, 1);
    EXPECT_FALSE(platform::headless::menuChecked(core::kCmdSound));
    EXPECT_TRUE(platform::headless::menuChecked(core::kCmdMusic));
    press(platform::kVkEscape);
    EXPECT_FALSE(platform::headless::menuBarShown());
    EXPECT_EQ(shell::inputState().menuBarShown, 0);
}

TEST_F(InputTest, TheUnlockSequenceOpensTheTestMenuDespiteStrayKeys) {
    // Both picture layers are switched on and named first, so that their being cleared at the end
    // can be seen.
    graphics::setbglayer(1);
    graphics::setcglayer(1);
    graphics::setbgname("BG_A00AS.BMP");
    graphics::setcgname("CH_A000X.BMP");
    core::setMode(core::Finished);
    int sounds = 0;
    for (char c : std::string("TALVIKGREBNUXO37PADWYH")) {
        press('Q');  // a stray key: no sound, no harm
        // Return is a confirm key, yet in this mode neither it nor the stray letter may move the
        // sequence or set it back.
        press(platform::kVkReturn);
        release('Q');
        EXPECT_EQ(static_cast<int>(platform::headless::soundCalls().size()), sounds);
        press(c);
        // Each right key plays exactly one sound, so the count rises in step with the position in
        // the sequence.
        EXPECT_EQ(static_cast<int>(platform::headless::soundCalls().size()), ++sounds);
    }
    EXPECT_EQ(core::getMode(), core::TestMenu);
    const auto& layers = graphics::layerState();
    EXPECT_EQ(layers.bgLayerOn, 0);
    EXPECT_EQ(layers.cgLayerOn, 0);
    EXPECT_TRUE(layers.bgName.empty());
    EXPECT_TRUE(layers.cgName.empty());
}

TEST_F(InputTest, TheUnlockSequenceDoesNothingOutsideTheFinishedMode) {
    for (int mode : {1, 7, 17, 24}) {
        core::setMode(mode);
        for (char c : std::string("TALVIKGREBNUXO37PADWYH")) press(c);
        // The position stays at 0, so keys typed in another mode cannot count toward the sequence
        // later.
        EXPECT_EQ(shell::inputState().unlockPos, 0);
        EXPECT_TRUE(platform::headless::soundCalls().empty());
    }
}

}  // namespace
