// The interpreter's step: results, trace lines, jumps, calls, conditions and the waits.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;

// Drives the interpreter through short scripts, either one step() at a time or with
// runUntilResult() until the script gives a result. Each test loads source text and then checks
// three things: the returned code, the trace lines, and the state shared through scenario(),
// interpreter() and gameGlobals(). A call answers -1 while there is no result, and a halted script
// answers -1 as well, so the error tests also check halted. Loops over cases call SetUp() before
// each load.
class Interpreter : public script_test::ScriptTest {};

TEST_F(Interpreter, ExitCodesComeBackOnTheCallThatRunsExit) {
    struct Case {
        int code, result;
    };
    // EXIT -1 comes back as -5, because -1 already means that a call gave no result. EXIT -5 gives
    // -5 too, so a caller cannot tell these two apart.
    for (const Case c : {Case{0, 0}, Case{-1, -5}, Case{7, 7}, Case{-5, -5}, Case{1, 1}}) {
        SetUp();
        load("EXIT " + std::to_string(c.code));
        EXPECT_EQ(step(), c.result) << c.code;
        EXPECT_TRUE(traced("SCR_EXIT(" + std::to_string(c.result) + ")")) << c.code;
        EXPECT_FALSE(interpreter().running);
    }
}

TEST_F(Interpreter, OneCommandPerCallWithItsTraceLine) {
    load("WORK 5 = 10\nWORK 5 += -3\nEXIT 0");
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(scenario().work[5], 10);
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(scenario().work[5], 7);
    EXPECT_EQ(step(), 0);
    const auto lines = traceLines();
    // EXIT adds its own SCR_EXIT line after the three commands, so the count may exceed three. The
    // assertion stops the test before a shorter list is indexed.
    ASSERT_GE(lines.size(), 3u);
    // The middle field tells the operators apart: 47 for = here, 48 for += in the next line.
    EXPECT_EQ(lines[0], "WORK (5) (47) (10)");
    EXPECT_EQ(lines[1], "WORK (5) (48) (-3)");
    EXPECT_EQ(lines[2], "EXIT (0)");
}

TEST_F(Interpreter, AScriptStartClearsTheLocalStateAndTheCharacterWord) {
    scenario().localFlags[3] = 1;
    scenario().localWork[2] = 99;
    scenario().work[kWorkLastCharacter] = 12;
    scenario().work[9] = 4;
    // A leftover local flag ends the script with 1, a leftover local word with 2. The script
    // itself leaves 5 in local word 2, so the second run reaches 3 only if the words are cleared
    // at every start, not just on loading.
    load("IFLF 3 0 fresh\nEXIT 1\nfresh: IFLW 2 == 0 ok\nEXIT 2\nok: LWORK 2 = 5\nEXIT 3");
    EXPECT_EQ(runUntilResult(), 3);
    EXPECT_EQ(scenario().work[kWorkLastCharacter], -1);
    EXPECT_EQ(scenario().work[9], 4);  // the lasting words stay
    // The next call starts the script again, with fresh local words.
    EXPECT_EQ(runUntilResult(), 3);
}

TEST_F(Interpreter, ConditionsJumpByTheirLastOperand) {
    struct Case {
        const char* setup;
        const char* condition;
        bool jumps;
    };
    // Flags compare by truth, so a stored 7 matches an operand of 1. IFTIME weighs hour and minute
    // together and IFENT only the hour: place 1 is still open at 20:59 and closed at 21:00.
    const Case cases[] = {
        {"WORK 5 = 4", "IFW 5 > 3 yes", true},
        {"WORK 5 = 3", "IFW 5 > 3 yes", false},
        {"FLAG 12 1", "IFF 12 5 yes", true},  // state 5 counts as 1
        {"FLAG 12 0", "IFF 12 5 yes", false},
        {"FLAG 12 0", "IFF 12 0 yes", true},
        {"LFLAG 3 7", "IFLF 3 1 yes", true},
        {"LWORK 15 = -2", "IFLW 15 < -1 yes", true},
        {"SETDAY 12", "IFDAY >= 12 yes", true},
        {"SETDAY 11", "IFDAY >= 12 yes", false},
        {"SETTIME 13 30", "IFTIME > 13 29 yes", true},
        {"SETTIME 13 30", "IFTIME > 13 30 yes", false},
        {"SETTIME 20 59", "IFENT 1 1 yes", true},
        {"SETTIME 21 0", "IFENT 1 0 yes", true},
        {"SETTIME 21 0", "IFENT 1 1 yes", false},
        {"SETTIME 20 0", "IFENT 1 2 yes", false},  // any state but 0 and 1 never jumps
        {"SETTIME 21 0", "IFENT 1 2 yes", false},
    };
    for (const auto& c : cases) {
        SetUp();
        // Falling through the condition ends with 1, jumping ends with 2.
        load(std::string(c.setup) + "\n" + c.condition + "\nEXIT 1\nyes: EXIT 2");
        EXPECT_EQ(runUntilResult(), c.jumps ? 2 : 1) << c.setup << " / " << c.condition;
    }
}

TEST_F(Interpreter, OutOfRangeNumbersNeverHoldReadZeroAndIgnoreWrites) {
    // Every comparison is with 0, which would hold if a bad number were simply read as 0. Ending
    // with 1 therefore shows that the condition itself fails, and it must do so without halting
    // the script.
    const char* conditions[] = {"IFF 512 0 yes",   "IFF -1 0 yes",    "IFLF 16 0 yes",
                                "IFW 64 == 0 yes", "IFW -1 == 0 yes", "IFLW 16 == 0 yes",
                                "IFENT 50 0 yes",  "IFENT -1 0 yes"};
    for (const char* condition : conditions) {
        SetUp();
        load(std::string(condition) + "\nEXIT 1\nyes: EXIT 2");
        EXPECT_EQ(runUntilResult(), 1) << condition;
        EXPECT_FALSE(interpreter().halted) << condition;
    }
    SetUp();
    // Plain auto makes a copy here. A reference would compare the state with itself below.
    const auto before = scenario();
    load("FLAG 512 1\nLFLAG 16 1\nWORK 64 = 9\nLWORK -1 = 9\nWORK 5 = 0\nWORK 5 += 7\nEXIT 0");
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_EQ(scenario().flags, before.flags);
    EXPECT_EQ(scenario().localFlags, before.localFlags);
    EXPECT_EQ(scenario().work[5], 7);
}

TEST_F(Interpreter, JumpsAndCallsNestFourDeep) {
    // Each subroutine adds its own decimal digit, so 1111 means that each ran exactly once. JMP
    // pushes no return position, so the RET at e returns from d, and EXIT 9 is reached only after
    // all four returns unwind.
    load(R"(
        CALL a
        EXIT 9
    a:  WORK 1 += 1
        CALL b
        RET
    b:  WORK 1 += 10
        CALL c
        RET
    c:  WORK 1 += 100
        CALL d
        RET
    d:  WORK 1 += 1000
        JMP e
        EXIT 8
    e:  RET
    )");
    EXPECT_EQ(runUntilResult(), 9);
    EXPECT_EQ(scenario().work[1], 1111);
    EXPECT_FALSE(interpreter().halted);
}

TEST_F(Interpreter, StackErrorsStayWithinTheStack) {
    struct Case {
        const char* source;
        const char* message;
        int depth;
    };
    // In the first case a, b, c and d fill the four levels, so CALL e fails with the depth still
    // at 4 and word 1 untouched.
    const Case cases[] = {
        {"CALL a\nEXIT 0\na: CALL b\nb: CALL c\nc: CALL d\nd: CALL e\ne: WORK 1 = 1\nEXIT 5",
         "script stack error ...call", 4},
        {"RET\nEXIT 0", "script stack error ...ret", 0},
        // A menu inside a subroutine forgets the return positions.
        {"CMDENT m\nCALL sub\nEXIT 0\nsub: MENU\nm: .menu\n.item 1 back \"x\"\nback: RET",
         "script stack error ...ret", 0},
    };
    for (const auto& c : cases) {
        SetUp();
        // Only the menu case uses this answer: slot 0 leads to back, whose RET then finds no
        // return position.
        menuAnswers = {0};
        load(c.source);
        EXPECT_EQ(runUntilResult(), -1) << c.source;
        EXPECT_TRUE(traced(c.message)) << c.source;
        EXPECT_EQ(interpreter().depth, c.depth) << c.source;
        EXPECT_TRUE(interpreter().halted);
        EXPECT_EQ(scenario().work[1], 0) << "the fifth CALL must not jump";
        // Counted rather than just looked for, so that an error course run twice would fail the
        // test.
        EXPECT_EQ(countTraced("mawaitm()"), 1);
        EXPECT_EQ(countTraced("fatalExit(0)"), 1);
        EXPECT_TRUE(core::runReport().fatal);
    }
}

TEST_F(Interpreter, AScriptErrorHaltsTheInterpreter) {
    load("WORK 5 = 7\nWORK 5 /= 0\nWORK 6 = 1\nEXIT 0");
    // Word 5 holds 7 after this step, so the 0 found later comes from the failed division and not
    // from a fresh state.
    step();
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(scenario().work[5], 0);
    EXPECT_TRUE(traced("script divide by zero"));
    // The error's course: the message, mawaitm, then the exit of the game.
    const auto lines = traceLines();
    const auto error = std::find(lines.begin(), lines.end(), "script divide by zero");
    ASSERT_LT(error + 2, lines.end());
    EXPECT_EQ(*(error + 1), "mawaitm()");
    EXPECT_EQ(*(error + 2), "fatalExit(0)");
    EXPECT_TRUE(core::runReport().fatal);
    EXPECT_TRUE(core::gameGlobals().exitPosted);
    // The halt has to last: later calls neither move on to the next command nor trace it.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(step(), -1);
    EXPECT_EQ(scenario().work[6], 0);
    EXPECT_FALSE(traced("WORK (6) (47) (1)"));
}

TEST_F(Interpreter, AnExitRequestedElsewhereStopsTheScript) {
    load("WORK 6 = 1\nEXIT 0");
    // The same flag that a script error sets. Raised before the first step, it keeps even the
    // first command from running.
    core::gameGlobals().exitPosted = true;
    EXPECT_EQ(step(), -1);
    EXPECT_EQ(scenario().work[6], 0);
}

TEST_F(Interpreter, MsgPausesUntilTheWindowClearsTheFlag) {
    load("MSG 3\nWORK 6 = 1\nEXIT 0");
    EXPECT_EQ(step(), -1);
    EXPECT_TRUE(core::gameGlobals().messagePause);
    EXPECT_TRUE(traced("getmsg(3)"));
    // While the flag is up, calls answer -1 without advancing, so word 6 stays 0 however often the
    // script is stepped.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), -1);
    EXPECT_EQ(scenario().work[6], 0);
    core::gameGlobals().messagePause = false;
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_EQ(scenario().work[6], 1);
}

TEST_F(Interpreter, LoadscSplitsItsCodeIntoLetterAndNumber) {
    struct Case {
        const char* code;
        int letter, number;
    };
    // The high byte is the letter and the low byte the number: 0x0C05 gives 12 and 5. In -1 all
    // bits are set, so both words become 255, not -1.
    for (const Case c : {Case{"0x00FF", 0, 255}, Case{"0x0C05", 12, 5}, Case{"-1", 255, 255}}) {
        SetUp();
        load(std::string("LOADSC ") + c.code + "\nEXIT 0");
        // LOADSC ends the script itself with result 1, so the EXIT 0 after it is not reached.
        EXPECT_EQ(step(), 1) << c.code;
        EXPECT_EQ(scenario().work[kWorkLetter], c.letter) << c.code;
        EXPECT_EQ(scenario().work[kWorkNumber], c.number) << c.code;
        EXPECT_FALSE(interpreter().running);
    }
}

}  // namespace
