// Scripted input: menu commands, the wheel and held keys are events, and a malformed one
// names its line.
#include "platform/headless/scripted_input.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

// A script line is a frame number, a kind and an argument. For a command the argument is a number,
// stored in the event's key field.
TEST(ScriptedInput, ACommandEventCarriesItsMenuCommand) {
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(parseInputScript("5 command 57664\n7 key RETURN\n", events, error)) << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Command);
    EXPECT_EQ(events[0].frame, 5);
    EXPECT_EQ(events[0].key, 57664);
    // The argument is missing, not a number, negative, or followed by one too many.
    for (const char* bad : {"5 command\n", "5 command About\n", "5 command -3\n", "5 command 1 2\n"}) {
        events.clear();
        EXPECT_FALSE(parseInputScript(bad, events, error)) << bad;
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix. Lines are counted from 1.
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST(ScriptedInput, TheWheelAndHeldKeysAreEvents) {
    std::vector<InputEvent> events;
    std::string error;
    // Frame 9 stands before frame 4, and the events are expected in the order of the text, not
    // sorted by frame. The wheel's signed step goes into the key field, where the other kinds keep
    // a key code.
    ASSERT_TRUE(parseInputScript("1 wheel 2\n2 wheel -1\n3 hold CONTROL\n9 release CONTROL\n"
                                 "4 key SPACE\n5 key F12\n6 key PRIOR\n7 key NEXT\n",
                                 events, error))
        << error;
    const struct {
        InputEvent::Kind kind;
        int key;
    } want[] = {{InputEvent::Wheel, 2},          {InputEvent::Wheel, -1},
                {InputEvent::Hold, kVkControl},  {InputEvent::Release, kVkControl},
                {InputEvent::Key, kVkSpace},     {InputEvent::Key, kVkF12},
                {InputEvent::Key, kVkPrior},     {InputEvent::Key, kVkNext}};
    // Stops the test on a wrong count, since the loop indexes both lists.
    ASSERT_EQ(events.size(), std::size(want));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, want[i].kind) << i;
        EXPECT_EQ(events[i].key, want[i].key) << i;
    }
    // A wheel step of zero is refused like a missing one, and so is a key name the parser does not
    // know.
    for (const char* bad : {"5 wheel\n", "5 wheel 0\n", "5 wheel up\n", "5 hold\n", "5 release F13\n"}) {
        events.clear();
        EXPECT_FALSE(parseInputScript(bad, events, error)) << bad;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace platform
