// The --new-game option: its optional guide character and what it cannot go with.
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, NewGameTakesAnOptionalGuideCharacter) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int guide;
        std::string error;
    };
    const Case cases[] = {
        {{"--new-game"}, true, -1, ""},
        {{"--new-game", "0"}, true, 0, ""},
        {{"--new-game", "6", "--headless"}, true, 6, ""},
        {{"--new-game", "--headless"}, true, -1, ""},
        {{"--new-game", "7"}, false, -1, "--new-game: '7' is not a guide character from 0 to 6"},
        {{"--new-game", "-1"}, false, -1, "--new-game: '-1' is not a guide character from 0 to 6"},
        {{"--new-game", "two"}, false, -1, "--new-game: 'two' is not a guide character from 0 to 6"},
        {{"--new-game", "--run-script", "a.scr"}, false, -1,
         "--new-game and --run-script cannot be used together"},
    };
    for (const auto& c : cases) {
        shell::CommandLine cl;
        std::string error;
        EXPECT_EQ(shell::parseCommandLine(c.args, cl, error), c.ok) << c.args.back();
        EXPECT_EQ(error, c.error);
        if (!c.ok) continue;
        EXPECT_TRUE(cl.newGame);
        EXPECT_EQ(cl.newGameGuide, c.guide);
    }
}

}  // namespace
