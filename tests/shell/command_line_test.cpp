// The --new-game option: its optional guide character and what it cannot go with; the
// author's options for trying a scene.
#include "shell/run/command_line.h"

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

TEST(CommandLine, ChoicesAreItemNumbersAndWatchingNeedsAScene) {
    struct Case {
        std::vector<std::string> args;
        std::vector<int> choices;
        std::string error;
    };
    const std::string expected = "--choose: expected item numbers from 0 to 11 separated by commas, got '";
    const Case cases[] = {
        {{"--choose", "0,1,0"}, {0, 1, 0}, ""},
        {{"--choose", "11"}, {11}, ""},
        {{"--choose", "12"}, {}, expected + "12'"},
        {{"--choose", "0,,1"}, {}, expected + "0,,1'"},
        {{"--choose", "1,"}, {}, expected + "1,'"},
        {{"--choose", "-1"}, {}, expected + "-1'"},
        {{"--run-script", "a.vms", "--watch"}, {}, ""},
        {{"--watch"}, {}, "--watch needs --run-script"},
    };
    for (const auto& c : cases) {
        shell::CommandLine cl;
        std::string error;
        EXPECT_EQ(shell::parseCommandLine(c.args, cl, error), c.error.empty()) << c.args.back();
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(cl.choices, c.choices);
    }
}

}  // namespace
