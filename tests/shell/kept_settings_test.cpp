// The player's settings start the game as they were left and follow the menu's switches.
#include "shell/window/kept_settings.h"

#include <gtest/gtest.h>

#include "core/state_registry.h"
#include "core/window_commands.h"
#include "platform/headless/headless.h"
#include "shell/window/input.h"
#include "shell/window/settings_store.h"
#include "sound/sound.h"
#include "core/run_report.h"
#include "support/scratch_home.h"
#include "trace_capture.h"

namespace {

// Headless runs keep no settings by default, so keeping is switched on here and off again
// afterwards. The scratch home is a member: it exists before SetUp and outlasts TearDown, so the
// store is never the player's own.
class KeptSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::reset();
        core::resetGame();
        // The tests expect the first menu command to switch music or sound off, so both must start
        // on.
        sound::switchesOn();
        platform::headless::keepSettings(true);
    }
    void TearDown() override {
        shell::resetKeptSettings();
        platform::headless::keepSettings(false);
    }
    testing_support::ScratchHome home;
};

TEST_F(KeptSettingsTest, TheGameStartsWithTheKeptSettingsAndKeepsEveryChange) {
    // In order: music off, sound on, full screen on, scale 3, and the comforts at their defaults.
    ASSERT_TRUE(shell::saveSettings({false, true, true, 3, {}}));
    platform::Options real;
    EXPECT_EQ(shell::withKeptSettings(real).scale, 3);
    shell::applyKeptSettings();
    EXPECT_EQ(sound::soundState().musicFlag, 0);
    EXPECT_EQ(sound::soundState().soundFlag, 1);
    EXPECT_FALSE(platform::headless::menuChecked(core::kCmdMusic));
    EXPECT_TRUE(platform::headless::fullScreen());

    shell::onCommand(core::kCmdMusic);
    shell::onCommand(core::kCmdSound);
    shell::onCommand(core::kCmdFullScreen);
    // Read back from the store, not from memory, which proves that the commands saved their
    // changes.
    const shell::Settings now = shell::loadSettings();
    EXPECT_TRUE(now.music);
    EXPECT_FALSE(now.sound);
    EXPECT_FALSE(now.fullScreen);
    // No command touched the scale. It must survive because a change saves the settings as a
    // whole.
    EXPECT_EQ(now.scale, 3);
}

TEST_F(KeptSettingsTest, AnExplicitScaleIsKeptAndARunThatKeepsNoSettingsLeavesThemAlone) {
    platform::Options real;
    real.scale = 2;
    EXPECT_EQ(shell::withKeptSettings(real).scale, 2);
    shell::onCommand(core::kCmdMusic);
    // The scale given at the start reaches the store together with the next change.
    EXPECT_EQ(shell::loadSettings().scale, 2);
    EXPECT_FALSE(shell::loadSettings().music);

    shell::resetKeptSettings();
    platform::headless::keepSettings(false);  // as every headless run
    ASSERT_TRUE(shell::saveSettings({true, true, false, 4, {}}));
    // Zero is the untouched value of Options, so the caller's options come back unaltered.
    EXPECT_EQ(shell::withKeptSettings(platform::Options{}).scale, 0);  // the kept 4 unread
    shell::onCommand(core::kCmdSound);
    // The command turned the running game's sound off, but the stored switch still says on.
    EXPECT_TRUE(shell::loadSettings().sound);
}

// A store that cannot be written loses the changes, and the player is told so once, with the
// reason, on standard error and in the trace; the game goes on.
TEST_F(KeptSettingsTest, AStoreThatCannotBeWrittenIsSaidOnce) {
    // A plain file now stands where the settings folder would have to be, so the folder cannot be
    // created.
    testing_support::writeFile(home.config() + "/Quillmarsh", "not a folder");
    testing_support::TraceCapture trace;
    core::runReport().echo = true;
    EXPECT_EQ(shell::withKeptSettings(platform::Options{}).scale, 0);
    // Capture starts after the settings are read, so the text holds only what the two commands
    // print.
    testing::internal::CaptureStderr();
    shell::onCommand(core::kCmdMusic);
    shell::onCommand(core::kCmdSound);
    const std::string said = testing::internal::GetCapturedStderr();
    core::runReport().echo = false;
    EXPECT_EQ(sound::soundState().musicFlag, 0) << "the switch itself still works";
    const std::string start = "Velmoranth: the settings cannot be kept: ";
    EXPECT_EQ(said.rfind(start, 0), 0u) << said;
    EXPECT_NE(said.find(home.config() + "/Quillmarsh"), std::string::npos) << said;
    // The first line break is also the last character, which leaves room for one message only.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    int told = 0, quiet = 0;
    for (const auto& line : trace.lines()) {
        // Each comparison adds 0 or 1, so the totals count the matching lines: the first failure
        // is told, the second is only traced.
        told += line.rfind("settings: the settings cannot be kept: ", 0) == 0;
        quiet += line == "settings: cannot keep them";
    }
    EXPECT_EQ(told, 1);
    EXPECT_EQ(quiet, 1) << "the second change only traced";
}

}  // namespace
