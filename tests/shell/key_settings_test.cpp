// The player's [Keys] entries bind keys and buttons to the game's actions, leave a damaged
// entry out with a word in the trace, and reach the platform with the controller's and the
// touch screen's kept switches.
#include "shell/window/key_settings.h"

#include <gtest/gtest.h>

#include <map>

#include "core/state_registry.h"
#include "platform/action_input.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/comforts/comforts.h"
#include "shell/window/kept_settings.h"
#include "shell/window/settings_store.h"
#include "support/scratch_home.h"
#include "trace_capture.h"

namespace {

using platform::Action;
using platform::PadButton;

// Stands in for the settings store with a map. A missing action gives an empty string, which
// counts as no entry. The reader is asked by action name and cannot list the map, so an entry
// under an unknown name goes unnoticed.
platform::InputBindings from(const std::map<std::string, std::string>& entries) {
    return shell::keyBindingsFrom([&](std::string_view action) {
        const auto found = entries.find(std::string(action));
        return found == entries.end() ? std::string() : found->second;
    });
}

Action pad(const platform::InputBindings& b, PadButton button) {
    return b.pad[static_cast<size_t>(button)];
}

TEST(KeySettings, EachEntryBindsItsKeysAndButtonsAndADamagedOneIsLeftOut) {
    testing_support::TraceCapture trace;
    // Names may be separated by a comma or by a space, and one entry can mix keys and controller
    // buttons.
    const platform::InputBindings b = from({{"Confirm", "Z, PAD_X"},
                                            {"Cancel", "X PAD_A"},
                                            {"Menu", "M"},
                                            {"StepBack", "PAD_Y"},
                                            {"Auto", "Q, PAD_NOPE"},
                                            {"Screenshot", "F5"},
                                            {"Unknown", "U"}});
    EXPECT_EQ(keyAction(b, 'Z'), Action::Confirm);
    EXPECT_EQ(keyAction(b, 'X'), Action::Cancel);
    EXPECT_EQ(keyAction(b, 'M'), Action::MenuBar);
    // 0x74 is the virtual key code of F5.
    EXPECT_EQ(keyAction(b, 0x74), Action::Screenshot);
    // Q itself is a valid key, but one bad name drops the whole entry, so half an entry is never
    // bound.
    EXPECT_EQ(keyAction(b, 'Q'), Action::None);  // its entry names a button there is none of
    EXPECT_EQ(keyAction(b, 'U'), Action::None);
    EXPECT_EQ(pad(b, PadButton::X), Action::Confirm);
    EXPECT_EQ(pad(b, PadButton::A), Action::Cancel);
    EXPECT_EQ(pad(b, PadButton::Y), Action::StepBack);
    // An entry adds its own buttons and leaves the others at their defaults, so Cancel now answers
    // to both A and B.
    EXPECT_EQ(pad(b, PadButton::B), Action::Cancel);  // untouched: its own
    EXPECT_TRUE(trace.contains(
        "settings: [Keys] Auto: no key or button is called 'PAD_NOPE'; the entry is left out"));
    // Nothing given, nothing changes.
    const platform::InputBindings none = from({});
    // With no entries the key table stays empty and the controller keeps its default actions.
    EXPECT_TRUE(none.keys.empty());
    EXPECT_EQ(none.pad, platform::InputBindings::defaultPadActions());
}

// The bindings and comfort switches are global, like the kept settings, so TearDown puts all of
// them back. Otherwise a key bound here would still work in later tests.
class KeptKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::reset();
        core::resetGame();
        platform::headless::keepSettings(true);
    }
    void TearDown() override {
        shell::resetKeptSettings();
        platform::headless::keepSettings(false);
        platform::setInputBindings(platform::InputBindings{});
        shell::comforts::resetComforts();
    }
    testing_support::ScratchHome home;
};

TEST_F(KeptKeysTest, TheKeptKeysAndSwitchesReachThePlatformAndTheMenuChangesTheSwitches) {
    // Written straight to the profile, as a player would edit it by hand, because the game itself
    // does not write this section.
    ASSERT_TRUE(platform::writeProfileString("Keys", "Confirm", "Z"));
    ASSERT_TRUE(platform::writeProfileString("Velmoranth", "Touch", "0"));
    // Called for its effect, not its result: the kept settings have to be read before
    // applyKeptSettings can hand them to the platform.
    shell::withKeptSettings(platform::Options{});
    shell::applyKeptSettings();
    // A reference to the live bindings, so the checks after the menu commands see the new values
    // without asking again.
    const auto& b = platform::action_input::bindings();
    EXPECT_EQ(keyAction(b, 'Z'), Action::Confirm);
    // No entry was written for the controller, so it stays on by default, while the stored 0
    // turned touch off.
    EXPECT_TRUE(b.controller);
    EXPECT_FALSE(b.touch);
    EXPECT_FALSE(platform::headless::menuChecked(shell::comforts::kCmdTouchSwitch));
    EXPECT_TRUE(platform::headless::menuChecked(shell::comforts::kCmdControllerSwitch));

    // Each command flips its switch: the controller goes from on to off and touch from off to on,
    // both in the platform and in the store.
    shell::comforts::onCommand(shell::comforts::kCmdControllerSwitch);
    shell::comforts::onCommand(shell::comforts::kCmdTouchSwitch);
    EXPECT_FALSE(b.controller);
    EXPECT_TRUE(b.touch);
    const shell::Settings kept = shell::loadSettings();
    EXPECT_FALSE(kept.comforts.controller);
    EXPECT_TRUE(kept.comforts.touch);
    // The player's section is read, never written back.
    EXPECT_EQ(platform::profileString("Keys", "Confirm", "-"), "Z");
    // The fallback comes back, so saving did not fill the section with default entries.
    EXPECT_EQ(platform::profileString("Keys", "Cancel", "-"), "-");
}

}  // namespace
