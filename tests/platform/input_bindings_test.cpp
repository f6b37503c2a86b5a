// The [Keys] values read into keys and buttons, a bound input taken from what it did before,
// and the controller's own layout.
#include "platform/input_bindings.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

// Reads lists of key and button names into inputs and binds such inputs to actions. A BoundInput
// is a flag, true for a controller button, and a number, so a key and a button with the same
// number stay different. Parsing fills a list or fails with a text naming the unknown word, and
// binding takes an input away from its former action. The last test checks that button names read
// back and that action names are distinct.
BoundInput key(int vk) { return {false, vk}; }
BoundInput button(PadButton b) { return {true, static_cast<int>(b)}; }

TEST(InputBindings, ValuesNameKeysAndButtonsOrSayWhichNameIsUnknown) {
    const struct {
        const char* text;
        std::vector<BoundInput> inputs;
    } good[] = {
        {"", {}},
        {" , ,", {}},
        {"Z", {key('Z')}},
        {"z", {key('Z')}},
        {"RETURN,PAD_X", {key(kVkReturn), button(PadButton::X)}},
        {"  F5 \t PAD_LT,,PAD_RB ",
         {key(0x74), button(PadButton::LeftTrigger), button(PadButton::RightShoulder)}},
        {"Z Z PAD_A PAD_A", {key('Z'), button(PadButton::A)}},  // each input once
    };
    for (const auto& c : good) {
        // The list starts with an entry of its own so that the comparison also shows that parsing
        // replaces old contents instead of adding to them, even for an empty text.
        std::vector<BoundInput> inputs{key('Q')};
        std::string problem;
        EXPECT_TRUE(parseBoundInputs(c.text, inputs, problem)) << c.text << ": " << problem;
        EXPECT_EQ(inputs, c.inputs) << c.text;
    }
    // One unknown name fails the whole value, even after a good one such as the "A" in the last
    // case. Letter keys may be lower case but button names may not, and F0 and F13 lie just
    // outside F1 to F12. A long name is cut to its first 16 characters, here A to P, followed by
    // "...".
    const struct {
        const char* text;
        const char* problem;
    } bad[] = {
        {"ZZ", "no key or button is called 'ZZ'"},
        {"Z;X", "no key or button is called 'Z;X'"},
        {"pad_a", "no key or button is called 'pad_a'"},
        {"PAD_Q", "no key or button is called 'PAD_Q'"},
        {"F13", "no key or button is called 'F13'"},
        {"F0", "no key or button is called 'F0'"},
        {"A, ABCDEFGHIJKLMNOPQRSTUVWXYZ", "no key or button is called 'ABCDEFGHIJKLMNOP...'"},
    };
    for (const auto& c : bad) {
        std::vector<BoundInput> inputs;
        std::string problem;
        EXPECT_FALSE(parseBoundInputs(c.text, inputs, problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

TEST(InputBindings, TheControllerHasItsOwnLayoutAndABoundInputLeavesItsOldAction) {
    InputBindings b;
    // Captures b by reference, so the same lambda shows the default layout now and the changed one
    // after the binds below.
    const auto pad = [&b](PadButton button) { return b.pad[static_cast<size_t>(button)]; };
    EXPECT_EQ(pad(PadButton::A), Action::Confirm);
    EXPECT_EQ(pad(PadButton::B), Action::Cancel);
    EXPECT_EQ(pad(PadButton::Up), Action::Up);
    EXPECT_EQ(pad(PadButton::Start), Action::MenuBar);
    EXPECT_EQ(pad(PadButton::Back), Action::Hide);
    EXPECT_EQ(pad(PadButton::LeftShoulder), Action::StepBack);
    EXPECT_EQ(pad(PadButton::RightShoulder), Action::StepForward);
    EXPECT_EQ(pad(PadButton::LeftTrigger), Action::Skip);
    EXPECT_EQ(pad(PadButton::Y), Action::Auto);
    EXPECT_EQ(pad(PadButton::LeftStick), Action::None);
    EXPECT_TRUE(b.keys.empty());

    bind(b, Action::Confirm, {key('Z'), button(PadButton::X)});
    // Z moves from Confirm to Hide, leaving one entry in keys. Button X keeps Confirm from the
    // first bind, and A keeps it from the default layout, since binding adds inputs to an action
    // without dropping its others.
    bind(b, Action::Hide, {key('Z')});
    EXPECT_EQ(keyAction(b, 'Z'), Action::Hide);
    EXPECT_EQ(keyAction(b, 'X'), Action::None);
    EXPECT_EQ(pad(PadButton::X), Action::Confirm);
    EXPECT_EQ(pad(PadButton::A), Action::Confirm);
    ASSERT_EQ(b.keys.size(), 1u);
}

TEST(InputBindings, EveryActionAndButtonHasANameThatReadsBack) {
    for (int i = 0; i < kPadButtonCount; ++i) {
        const auto button = static_cast<PadButton>(i);
        EXPECT_EQ(padButtonByName(padButtonName(button)), button) << padButtonName(button);
    }
    std::set<std::string_view> names;
    for (int i = 0; i < kActionCount; ++i) names.insert(actionName(static_cast<Action>(i)));
    // A set keeps equal names once, so two actions sharing a name would make it smaller than the
    // count.
    EXPECT_EQ(names.size(), static_cast<size_t>(kActionCount));
    EXPECT_EQ(actionName(Action::Screenshot), "Screenshot");
}

}  // namespace
}  // namespace platform
