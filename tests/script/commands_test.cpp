// Where each command leads: the routines of other subsystems and the state words.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "script/script_callees.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;
using script_test::recorder;

// Runs short scripts and checks where their commands lead. Routines of other subsystems are
// reached through scriptCallees, and the recorder notes their calls as text, in order; other
// effects are read from the work words and the game globals. Single commands are run with step,
// whole scripts with runUntilResult up to their EXIT.
class Commands : public script_test::ScriptTest {};

TEST_F(Commands, CallsOfEachCommand) {
    struct Case {
        const char* source;
        std::vector<std::string> calls;
    };
    // The lists are compared whole and in order, so an extra call fails too. An empty list means
    // that the command calls no recorded routine.
    const Case cases[] = {
        {"BG 7", {"bg(7)"}},
        {"BG -1", {"bg(36)"}},  // the current place, W36 (set to 36 below)
        {"BG -9", {"bg(36)"}},
        {"CG 3 4", {"cgDirty", "cg(3,4)"}},
        {"ECG 196", {"ecg(196)"}},
        {"COLOR 5", {}},
        {"DUMMY", {}},
        {"EFFECT 2", {"effect(2)"}},
        {"FADEIN 45", {"fadein(45)"}},
        {"FADEOUT 60 1", {"fadeout(60,1)"}},
        {"FLASH 0 3", {"flash(0,3)"}},
        {"BGM 4", {"bgm(4)"}},
        {"MWAIT", {"mawaitm"}},
        {"QUAKE 9", {"quake"}},
        {"WAIT 120", {"vsyncs(120)"}},
        {"WALL", {"kabe"}},
        {"SCROLL 3 1", {"eventscroll(3,1)(1)"}},
        {"SCROLL 3 2", {"eventscroll(3,2)(16)"}},
        {"EVENTEND", {"dispframe", "dispdate", "bg(21)", "cg(-1,0)"}},
        {"SETTIME 9 15", {"dispdate"}},
        {"ADDTIME 1 0", {"dispdate", "bg(36)", "dispcg(-1)"}},
        {"MSG2 t\nt: .text \"你好\"", {"msgshow:\xC4\xE3\xBA\xC3"}},
    };
    for (const auto& c : cases) {
        SetUp();
        // Two different values, so that the calls show which word a command read: BG with a
        // negative number gives bg(36), and EVENTEND gives bg(21).
        scenario().work[kWorkPlace] = 36;
        scenario().work[kWorkLastBackground] = 21;
        load(c.source);
        // A step gives -1 while the script has no result yet, which holds for the commands listed
        // here.
        EXPECT_EQ(step(), -1) << c.source;
        EXPECT_EQ(recorder().calls, c.calls) << c.source;
        EXPECT_FALSE(interpreter().halted) << c.source;
    }
}

TEST_F(Commands, EventModeKeepsTheClockCommandsOffTheScreen) {
    load("EVENT\nADDTIME 0 30\nSETTIME 10 0\nEVENTEND\nEXIT 0");
    EXPECT_EQ(runUntilResult(), 0);
    // Outside event mode ADDTIME and SETTIME call dispdate at once. With dispframe from EVENTEND
    // as the first call, neither of them has drawn.
    EXPECT_EQ(recorder().calls.front(), "dispframe");
    EXPECT_EQ(scenario().work[kWorkEventMode], 0);
}

TEST_F(Commands, ClockCommands) {
    struct Case {
        const char* source;
        int day, hour, minute;
    };
    // 23:30 plus 90 minutes is 25:00, which becomes 01:00 on day 6. 10:00 plus 25 hours is 35:00,
    // or 11:00 on day 6. Words that a script does not set are 0 in a fresh state.
    const Case cases[] = {
        {"SETDAY 5\nSETTIME 23 30\nADDTIME 0 90", 6, 1, 0},
        {"SETDAY 5\nSETTIME 10 0\nADDTIME 25 0", 6, 11, 0},
        {"SETDAY 5\nSETTIME 23 30\nADDTIME 0 0", 5, 23, 30},
        {"SETDAY 5\nADDDAY 3", 8, 0, 0},
        {"SETTIME 30 99", 0, 30, 99},  // stored without normalising
    };
    for (const auto& c : cases) {
        SetUp();
        load(std::string(c.source) + "\nEXIT 0");
        EXPECT_EQ(runUntilResult(), 0) << c.source;
        EXPECT_EQ(scenario().work[kWorkDay], c.day) << c.source;
        EXPECT_EQ(scenario().work[kWorkHour], c.hour) << c.source;
        EXPECT_EQ(scenario().work[kWorkMinute], c.minute) << c.source;
    }
}

TEST_F(Commands, WorkWithEveryOperator) {
    load(R"(
        WORK 1 = -7
        WORK 1 /= 2
        WORK 2 = -7
        WORK 2 %= 2
        WORK 3 = 6
        WORK 3 *= -3
        WORK 3 -= 2
        WORK 4 = 12
        WORK 4 &= 10
        WORK 4 |= 1
        WORK 4 ^= 3
        LWORK 0 = 5
        LWORK 0 += 2
        IFLW 0 == 7 ok
        EXIT 1
    ok: EXIT 0
    )");
    // The LWORK sum is checked by the script itself: 5 + 2 = 7 takes the branch to EXIT 0, and a
    // wrong sum would end with 1.
    EXPECT_EQ(runUntilResult(), 0);
    // Division drops the fraction toward zero, so -7 / 2 is -3 and leaves -1, not -4 and 1.
    EXPECT_EQ(scenario().work[1], -3);
    EXPECT_EQ(scenario().work[2], -1);
    EXPECT_EQ(scenario().work[3], -20);
    // 12 & 10 is 8, | 1 makes 9, and ^ 3 makes 10.
    EXPECT_EQ(scenario().work[4], 10);
}

TEST_F(Commands, ExecSaysItsScreenIsNotBuiltYet) {
    // A mode other than Day, so that the last check can tell whether EXEC changed it.
    core::gameGlobals().savedMode = core::TitleMenu;
    load("EXEC 1\nEXIT 0");
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_TRUE(traced("EXEC: the options screen is not built yet"));
    EXPECT_EQ(core::gameGlobals().savedMode, core::TitleMenu);
}

TEST_F(Commands, SaveAndLoadReturnToTheDayLoop) {
    scriptCallees().gotosave = [] { recorder().calls.push_back("gotosave"); };
    scriptCallees().gotoload = [] { recorder().calls.push_back("gotoload"); };
    load("SAVE\nLOAD\nEXIT 0");
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_EQ(recorder().calls, (std::vector<std::string>{"gotosave", "mawaitm", "msgwindow(0)",
                                                          "msgclear", "gotoload"}));
    EXPECT_EQ(core::gameGlobals().savedMode, core::Day);
}

TEST_F(Commands, AMissingRoutineIsTracedNotCalled) {
    // An empty entry must not stop the script: the command names the routine in the trace, and the
    // run goes on to EXIT 0.
    scriptCallees().bg = nullptr;
    load("BG 3\nEXIT 0");
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_TRUE(traced("bg is not built yet"));
}

}  // namespace
