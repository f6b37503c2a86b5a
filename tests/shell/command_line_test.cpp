// The --new-game option: its optional guide character and what it cannot go with; the
// author's options for trying a scene and for starting the game at a chosen point.
#include "shell/run/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, NewGameTakesAnOptionalGuideCharacter) {
    // A guide of -1 stands for none named. In the refused cases the field is not compared.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int guide;
        std::string error;
    };
    // A following word that is an option, such as --headless, is left to be read as one, while -1
    // is taken as the value and refused. 6 is the last guide accepted and 7 the first refused.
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
        // What a refused command line leaves in the result is not checked, only its message.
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
    // The text stops after the opening quote. Each case adds the argument as typed and the closing
    // quote, so 12 ends the message with got '12'.
    const std::string expected = "--choose: expected item numbers from 0 to 11 separated by commas, got '";
    // One bad item refuses the whole list: 0,,1 leaves no choices, not even the leading 0. A bare
    // --watch goes with --run-script, while --watch with a folder stands in for it.
    const Case cases[] = {
        {{"--choose", "0,1,0"}, {0, 1, 0}, ""},
        {{"--choose", "11"}, {11}, ""},
        {{"--choose", "12"}, {}, expected + "12'"},
        {{"--choose", "0,,1"}, {}, expected + "0,,1'"},
        {{"--choose", "1,"}, {}, expected + "1,'"},
        {{"--choose", "-1"}, {}, expected + "-1'"},
        {{"--run-script", "a.vms", "--watch"}, {}, ""},
        {{"--watch"}, {}, "--watch needs --run-script or a scenario folder"},
        {{"--watch", "story", "--run-script", "a.vms"}, {},
         "--watch FOLDER and --run-script cannot be used together"},
    };
    for (const auto& c : cases) {
        shell::CommandLine cl;
        std::string error;
        // There is no separate flag for success here: an empty expected error means that the line
        // must be accepted.
        EXPECT_EQ(shell::parseCommandLine(c.args, cl, error), c.error.empty()) << c.args.back();
        EXPECT_EQ(error, c.error);
        // The choices are compared after a refusal too, so a parser that stored items before
        // finding the bad one would fail.
        EXPECT_EQ(cl.choices, c.choices);
    }
}

TEST(CommandLine, StartPointsAreReadWithTheStartTheyNeed) {
    using shell::StartSetting;
    struct Case {
        std::vector<std::string> args;
        // Optional values keep "not given" apart from 0: --place 0 must give 0, and a line without
        // --place must give nothing. An hour without minutes sets the minute to 0, so --hour 20
        // reads as 20 and 0.
        std::optional<int> day, hour, minute, place;
        // The first member is true for an F setting and false for a W one, followed by its number
        // and its value: F300=1 becomes {true, 300, 1}.
        std::vector<StartSetting> settings;
    };
    // Settings from several --set options are joined in the order given, and repeats are kept:
    // W1=6 and the later W1=7 both stay in the list. The letters may be lower case.
    const Case cases[] = {
        {{"--new-game", "--day", "8", "--hour", "20", "--place", "45", "--set", "W1=11"},
         8, 20, 0, 45, {{false, 1, 11}}},
        {{"--load-slot", "3", "--hour", "7:05"}, {}, 7, 5, {}, {}},
        {{"--run-script", "a.vms", "--hour", "0:59", "--place", "0"}, {}, 0, 59, 0, {}},
        {{"--new-game", "--set", "W1=6,F300=1", "--set", "w63=-32768,f0=0,W1=7"},
         {}, {}, {}, {},
         {{false, 1, 6}, {true, 300, 1}, {false, 63, -32768}, {true, 0, 0}, {false, 1, 7}}},
        {{"--watch", "story", "--day", "12"}, 12, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        shell::CommandLine cl;
        std::string error;
        EXPECT_TRUE(shell::parseCommandLine(c.args, cl, error)) << error;
        EXPECT_EQ(cl.start.day, c.day) << c.args.back();
        EXPECT_EQ(cl.start.hour, c.hour) << c.args.back();
        EXPECT_EQ(cl.start.minute, c.minute) << c.args.back();
        EXPECT_EQ(cl.start.place, c.place) << c.args.back();
        EXPECT_EQ(cl.start.settings, c.settings) << c.args.back();
    }
    // This needs a result of its own, as the watched folder and the new game it implies are
    // checked apart from the table above.
    shell::CommandLine watched;
    std::string error;
    ASSERT_TRUE(shell::parseCommandLine({"--watch", "story", "--headless"}, watched, error));
    EXPECT_EQ(watched.watchFolder, "story");
    EXPECT_TRUE(watched.newGame);  // a watched folder starts a new game unless a slot is named
    shell::CommandLine plain;
    ASSERT_TRUE(shell::parseCommandLine({"--new-game"}, plain, error));
    // Starting a new game does not count as giving a start point; only the options that set one
    // do.
    EXPECT_FALSE(plain.start.given());
    // Without a start that plays the day loop they are read, and the start leaves them alone.
    shell::CommandLine unused;
    ASSERT_TRUE(shell::parseCommandLine({"--day", "8", "--headless"}, unused, error));
    EXPECT_TRUE(unused.start.given());
    EXPECT_FALSE(unused.newGame);
}

TEST(CommandLine, AStartPointNamingWhatDoesNotExistIsRefusedWithOneLine) {
    // This tail begins with the closing quote, so each case supplies the option's name, the
    // opening quote and the argument in front of it.
    const std::string list = "' is not a list of W0-W63=-32768..32767 and F0-F511=0|1, comma separated";
    // Most numbers lie one step past their range: day 100, hour 24, minute 60, place 50, W64, F512
    // and 32768. The others are malformed, such as 8x with its trailing letter or a list ending in
    // a comma. The last case shows that a bad value is refused even when no start would use it.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--new-game", "--day", "100"}, "--day: '100' is not a day from 0 to 99"},
        {{"--new-game", "--day", "-1"}, "--day: '-1' is not a day from 0 to 99"},
        {{"--new-game", "--day", "8x"}, "--day: '8x' is not a day from 0 to 99"},
        {{"--new-game", "--day"}, "--day needs a value"},
        {{"--new-game", "--hour", "24"}, "--hour: '24' is not an hour H or H:MM from 0:00 to 23:59"},
        {{"--new-game", "--hour", "8:60"}, "--hour: '8:60' is not an hour H or H:MM from 0:00 to 23:59"},
        {{"--new-game", "--hour", "8:"}, "--hour: '8:' is not an hour H or H:MM from 0:00 to 23:59"},
        {{"--new-game", "--hour", ":30"}, "--hour: ':30' is not an hour H or H:MM from 0:00 to 23:59"},
        {{"--new-game", "--place", "50"}, "--place: '50' is not a place from 0 to 49"},
        {{"--new-game", "--place", ""}, "--place: '' is not a place from 0 to 49"},
        {{"--new-game", "--set", "W64=1"}, "--set: 'W64=1" + list},
        {{"--new-game", "--set", "F512=1"}, "--set: 'F512=1" + list},
        {{"--new-game", "--set", "F3=2"}, "--set: 'F3=2" + list},
        {{"--new-game", "--set", "W1=32768"}, "--set: 'W1=32768" + list},
        {{"--new-game", "--set", "X1=1"}, "--set: 'X1=1" + list},
        {{"--new-game", "--set", "W1"}, "--set: 'W1" + list},
        {{"--new-game", "--set", "W1=6,"}, "--set: 'W1=6," + list},
        {{"--new-game", "--set", "W=6"}, "--set: 'W=6" + list},
        {{"--day", "13x"}, "--day: '13x' is not a day from 0 to 99"},
    };
    for (const auto& [args, expected] : cases) {
        shell::CommandLine cl;
        std::string error;
        EXPECT_FALSE(shell::parseCommandLine(args, cl, error)) << expected;
        EXPECT_EQ(error, expected);
        // The message has to fit on one line, even though it repeats what the user typed.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(CommandLine, ASlotCombinesWithALoneSceneButNotWithANewGame) {
    shell::CommandLine cl;
    std::string error;
    EXPECT_TRUE(shell::parseCommandLine({"--run-script", "a.vms", "--load-slot", "2"}, cl, error));
    EXPECT_EQ(cl.loadSlot, 2);
    // A second result keeps the slot read above out of this check. The error string is shared, so
    // the refused call must fill it itself.
    shell::CommandLine both;
    EXPECT_FALSE(shell::parseCommandLine({"--new-game", "--load-slot", "2"}, both, error));
    // The message names --load-slot first, whatever the order on the command line.
    EXPECT_EQ(error, "--load-slot and --new-game cannot be used together");
}

}  // namespace
