// Scripted input: a menu command is one of its events, and a malformed one names its line.
#include "platform/scripted_input.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(ScriptedInput, ACommandEventCarriesItsMenuCommand) {
    std::vector<InputEvent> events;
    std::string error;
    ASSERT_TRUE(parseInputScript("5 command 57664\n7 key RETURN\n", events, error)) << error;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputEvent::Command);
    EXPECT_EQ(events[0].frame, 5);
    EXPECT_EQ(events[0].key, kCmdAbout);
    for (const char* bad : {"5 command\n", "5 command About\n", "5 command -3\n", "5 command 1 2\n"}) {
        events.clear();
        EXPECT_FALSE(parseInputScript(bad, events, error)) << bad;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

}  // namespace
}  // namespace platform
