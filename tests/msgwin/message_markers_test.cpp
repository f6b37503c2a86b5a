// Marker parsing into tokens, and the marker commands.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "graphics/text_records.h"
#include "msgwin/message_fixture.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"

namespace {

// Kept outside the fixture because the hook is a plain function and has no object to store into.
// It holds the tokens of the latest call only.
std::vector<std::string> hookTokens;

// Takes the place of the command handler, so parsing is tested without running any marker. It also
// checks that the token array ends with a null pointer, and returns false, the result of a command
// that is already finished.
bool recordTokens(int argc, char** argv) {
    hookTokens.clear();
    for (int i = 0; i < argc; ++i) hookTokens.emplace_back(argv[i]);
    EXPECT_EQ(argv[argc], nullptr);
    return false;
}

class MessageMarkerTest : public msgtest::MessageWindowTest {
protected:
    // Parses marker text (with its "@") placed at offset 2 of the working copy; returns the
    // bytes consumed.
    static int parse(const std::string& marker) {
        // The zero fill puts a NUL after the marker, which is where an unended one such as "@Foo"
        // stops. msgmarker returns the offset at which the text goes on, so taking off the
        // starting offset 2 leaves the bytes consumed.
        auto& m = msgwin::messageWindow();
        m.working.fill(0);
        std::memcpy(m.working.data() + 2, marker.data(), marker.size());
        m.working[2] = 0;  // the page step has written NUL over the "@"
        graphics::settexthook(m.win, recordTokens);
        return msgwin::msgmarker(2) - 2;
    }
    // Runs one command directly, without the parser. The tokens are taken by value because argv
    // needs writable characters, and the loop must use references: pointers into loop copies would
    // dangle. The result is true while the command is still in progress.
    static bool run(std::vector<std::string> tokens) {
        std::vector<char*> argv;
        for (auto& t : tokens) argv.push_back(t.data());
        argv.push_back(nullptr);
        return msgwin::msgcommand(static_cast<int>(tokens.size()), argv.data());
    }
    // Zero when no command is in progress, nonzero while one is.
    static int counter() { return msgwin::messageWindow().markerCounter; }
};

// The consumed count includes the "@": "@E(12)rest" gives 6, so the text goes on at "rest".
struct MarkerCase {
    std::string text;
    std::vector<std::string> tokens;
    int consumed;
};

TEST_F(MessageMarkerTest, ParsesMarkersIntoTokensOrError) {
    const std::string thirteen = "1,2,3,4,5,6,7,8,9,10,11,12,13";
    // The longest name and the longest argument both come to 128 bytes when each token is counted
    // with a closing NUL: 127 + 1 for the name, and 1 + 1 + 125 + 1 for "E" with its argument. The
    // last cases add one byte and expect an error.
    const std::string longName(127, 'N');
    const std::string longArg(125, 'x');
    const std::vector<std::string> error = {"Error"};
    // A malformed marker yields the single token "Error", with none of the tokens read before the
    // mistake. "@E( 5)" consumes 3 bytes because the space stays in the text, while "@E(1,,2)"
    // consumes 6, up to and including the second comma.
    const MarkerCase cases[] = {
        {"@WaitPad()", {"WaitPad"}, 10},
        {"@P(C,105)", {"P", "C", "105"}, 9},
        {"@E(12)rest", {"E", "12"}, 6},
        {"@N(" + thirteen + ")",
         {"N", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"},
         static_cast<int>(4 + thirteen.size())},
        {"@" + longName + "()", {longName}, 130},
        {"@E(" + longArg + ")", {"E", longArg}, 129},
        // Malformed: a stop byte is not consumed, a misplaced "(" or "," is.
        {"@Foo", error, 4},
        {"@E( 5)", error, 3},
        {std::string("@E(1\xB0") + "2)", error, 4},
        {"@E(1,,2)", error, 6},
        {"@E(1)", {"E", "1"}, 5},
        {"@E(1(2)", error, 5},
        {"@A,B()", error, 3},
        {"@()", error, 2},
        {"@E(1,)", error, 6},
        {"@", error, 1},
        {"@N(" + thirteen + ",14)", error, static_cast<int>(4 + thirteen.size())},
        {"@" + longName + "N()", error, 130},
        {"@E(" + longArg + "x)", error, 130},
    };
    for (const auto& c : cases) {
        // Without this, a parse that never reached the hook would be compared with the tokens of
        // the case before.
        hookTokens.clear();
        EXPECT_EQ(parse(c.text), c.consumed) << c.text;
        EXPECT_EQ(hookTokens, c.tokens) << c.text;
    }
}

TEST_F(MessageMarkerTest, ScrollMovesTheTextUpForSixteenSteps) {
    const auto& grid = msgwin::messageWindow().grid;
    // Each call moves the origin up by one, and grid is a reference, so it shows the live value.
    // The sixteenth call puts the origin back and reports the end.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_TRUE(run({"Scroll"}));
        EXPECT_EQ(grid.originY, msgwin::kOriginY - i);
    }
    EXPECT_FALSE(run({"Scroll"}));
    EXPECT_EQ(grid.originY, msgwin::kOriginY);
    EXPECT_EQ(counter(), 0);
}

TEST_F(MessageMarkerTest, WaitPadSwitchesToTheWaitModeOnlyWhenNoCommandIsInProgress) {
    core::gameGlobals().frameCounter = 40;  // (40 / 16) mod 3 + 1 = 3
    EXPECT_TRUE(run({"WaitPad"}));
    EXPECT_EQ(core::getMode(), core::WaitIcon);
    EXPECT_EQ(counter(), 3);
    for (const char* first : {"PAD", "WaitPad", "Scroll"}) {
        run({"END"});
        run({first});
        // The first WaitPad has itself switched to the wait mode. Starting again from Day shows
        // that the second one leaves the mode alone.
        core::setMode(core::Day);
        takeTrace();
        EXPECT_TRUE(run({"WaitPad"})) << first;
        EXPECT_EQ(core::getMode(), core::Day) << first;
        EXPECT_TRUE(takeTrace().empty()) << first;
    }
}

TEST_F(MessageMarkerTest, CommandsAndTheirResults) {
    struct Case {
        std::vector<std::string> tokens;
        bool inProgress;
        bool redraw;
    };
    // Names are matched by case: "CLS" asks for a redraw and "cls" does not. "P" without arguments
    // still asks for one.
    const Case cases[] = {
        {{"P", "A", "1"}, false, true}, {{"E", "3"}, false, true}, {{"CLS"}, false, true},
        {{"END"}, false, false},        {{"PAD"}, true, false},    {{"Error"}, false, false},
        {{"cls"}, false, false},        {{"P"}, false, true},
    };
    for (const auto& c : cases) {
        auto& m = msgwin::messageWindow();
        // Both fields are reset for each case, since a counter left by PAD would hold back the
        // command after it.
        m.redraw = false;
        m.markerCounter = 0;
        EXPECT_EQ(run(c.tokens), c.inProgress) << c.tokens[0];
        EXPECT_EQ(m.redraw, c.redraw) << c.tokens[0];
        EXPECT_EQ(counter() != 0, c.inProgress) << c.tokens[0];
    }
}

TEST_F(MessageMarkerTest, ClsClearsAndStopsTheVoice) {
    platform::headless::soundCalls().clear();
    // This is the redraw flag of win, separate from the message window's own redraw flag that the
    // table test checks.
    msgwin::messageWindow().win.redraw = 0;
    run({"CLS"});
    EXPECT_EQ(platform::headless::soundCalls(), std::vector<std::string>{"wavstop"});
    EXPECT_EQ(msgwin::messageWindow().win.redraw, 1);
}

TEST_F(MessageMarkerTest, AnEffectWaitsForTheCommandInProgress) {
    run({"PAD"});
    takeTrace();
    // The first E only meets the PAD in progress and traces nothing; the same command given again
    // then runs.
    run({"E", "3"});
    EXPECT_TRUE(takeTrace().empty());
    run({"E", "3"});
    const auto trace = takeTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0], "effect(3)");
}

}  // namespace
