// The menu commands: full screen, the music and sound switches with their check marks and
// resume rows, help, About and exit.
#include <gtest/gtest.h>

#include <vector>

#include "core/state_registry.h"
#include "core/window_commands.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/window/input.h"
#include "shell/window/window_resources.h"
#include "sound/sound.h"

namespace {

// Commands are sent as the menu would send them, and the headless platform records the check
// marks, dialogs, sound calls and bar state that result. The window resources are set first
// because the menu belongs to them.
class MenuCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setWindowResources(shell::windowResources());  // as the game starts
        platform::headless::reset();
        core::resetGame();
    }
    // The row is -1 when no music plays.
    static int row() { return sound::soundState().currentRow; }
    static bool musicChecked() { return platform::headless::menuChecked(core::kCmdMusic); }
    static bool soundChecked() { return platform::headless::menuChecked(core::kCmdSound); }
};

TEST_F(MenuCommandTest, FullScreenTakesTheMenuOffAndWindowModePutsItBack) {
    shell::onCommand(core::kCmdFullScreen);
    EXPECT_TRUE(platform::headless::fullScreen());
    EXPECT_FALSE(platform::headless::menuBarShown());
    // The shell keeps its own flags beside the platform's state. Both are checked after each
    // switch because the two must agree.
    EXPECT_EQ(shell::inputState().fullScreen, 1);
    EXPECT_EQ(shell::inputState().menuBarShown, 0);
    shell::onCommand(core::kCmdFullScreen);
    EXPECT_FALSE(platform::headless::fullScreen());
    EXPECT_TRUE(platform::headless::menuBarShown());
    EXPECT_EQ(shell::inputState().fullScreen, 0);
    EXPECT_EQ(shell::inputState().menuBarShown, 1);
}

TEST_F(MenuCommandTest, MusicSwitchStopsAndRestartsTheRowItRemembered) {
    sound::bgm(5);
    shell::onCommand(core::kCmdMusic);
    EXPECT_FALSE(musicChecked());
    EXPECT_EQ(sound::soundState().musicFlag, 0);
    // Stopping the music loses the current row, so the switch has to store it for resuming before
    // it stops. Here 5 moves to musicResumeRow and the current row becomes -1.
    EXPECT_EQ(row(), -1);
    EXPECT_EQ(shell::inputState().musicResumeRow, 5);
    shell::onCommand(core::kCmdMusic);
    EXPECT_TRUE(musicChecked());
    EXPECT_EQ(sound::soundState().musicFlag, 1);
    EXPECT_EQ(row(), 5);
}

// The menu and the options screen share one remembered row. Row 5 is stored by the menu and
// resumed by the options screen, then row 7 goes the other way. Separate memories would bring back
// an old row or none.
TEST_F(MenuCommandTest, TheMenuAndTheOptionsScreenResumeTheRowEitherSwitchedOff) {
    sound::bgm(5);
    shell::onCommand(core::kCmdMusic);  // the menu switches off on row 5
    shell::toggleMusic();               // the options screen switches on
    EXPECT_EQ(sound::soundState().musicFlag, 1);
    EXPECT_EQ(row(), 5);
    EXPECT_TRUE(musicChecked());
    sound::bgm(7);
    shell::toggleMusic();  // the options screen switches off on row 7
    EXPECT_EQ(shell::inputState().musicResumeRow, 7);
    EXPECT_FALSE(musicChecked());
    shell::onCommand(core::kCmdMusic);
    EXPECT_EQ(row(), 7);
    EXPECT_TRUE(musicChecked());
}

TEST_F(MenuCommandTest, SoundSwitchStopsThePlayingSound) {
    shell::onCommand(core::kCmdSound);
    EXPECT_EQ(sound::soundState().soundFlag, 0);
    EXPECT_FALSE(soundChecked());
    // The whole list is compared, so switching off must make this one call and no other.
    EXPECT_EQ(platform::headless::soundCalls(), std::vector<std::string>{"wavstop"});
    shell::onCommand(core::kCmdSound);
    EXPECT_EQ(sound::soundState().soundFlag, 1);
    EXPECT_TRUE(soundChecked());
}

// While the bar is hidden the switches change but their marks do not, so both marks still read on
// with music and sound off. Showing the bar copies the real state into them.
TEST_F(MenuCommandTest, OptionsSwitchesLeaveTheChecksAloneWhileTheBarIsOff) {
    shell::toggleFullScreen();
    shell::toggleMusic();
    shell::toggleSound();
    EXPECT_TRUE(musicChecked());
    EXPECT_TRUE(soundChecked());
    shell::toggleFullScreen();  // the bar comes back showing the switches as they are
    EXPECT_FALSE(musicChecked());
    EXPECT_FALSE(soundChecked());
    shell::toggleMusic();
    // With the bar back, the mark follows its switch at once.
    EXPECT_TRUE(musicChecked());
}

TEST_F(MenuCommandTest, HelpAboutAndExit) {
    shell::onCommand(core::kCmdHelp);
    shell::onCommand(core::kCmdAbout);
    EXPECT_EQ(platform::headless::dialogsShown(), (std::vector<std::string>{"help", "about"}));
    shell::onCommand(12345);
    // An id that no command uses is ignored, so the count stays at two.
    EXPECT_EQ(platform::headless::dialogsShown().size(), 2u);
}

}  // namespace
