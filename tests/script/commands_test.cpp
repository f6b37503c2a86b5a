// Where each command leads: the screen, the message window, the sound and the state words.
#include <gtest/gtest.h>

#include <functional>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/display_commands.h"
#include "graphics/effects_state.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "script/script_hooks.h"
#include "script_fixture.h"
#include "sound/sound.h"

namespace {

using namespace core;
using namespace script;
namespace headless = platform::headless;

// Runs one short script at a time and checks where its commands arrive: picture layers, message
// window, sound, clock or the shell's screens. Scripts are loaded as text and stepped until they
// give a result, then compared with the scenario's work words, the layer state and the records of
// the headless platform. Each table case calls SetUp again, since presents, sounds, trace lines
// and the clock add up within a fixture. Screens above the script level are replaced by hooks that
// note their name.
class Commands : public script_test::ScriptTest {
protected:
    // The picture a layer requests for day background n and character n.
    static std::string dayBackground(int n) {
        // The expected name is built from the same key and suffix functions that name the
        // pictures, so the tests need no file names of their own.
        return graphics::requestedName(graphics::dayBgKey(n), graphics::kBackgroundSuffix);
    }
    static std::string characterPicture(int n) {
        return graphics::requestedName(graphics::cgKey(n), graphics::kCharacterSuffix);
    }
    // The date plate's line as of the scenario's clock.
    static std::string dateShown() { return std::string(graphics::layerState().dateText.view()); }
    // Built from the work words, not from the plate. It equals dateShown only if the plate was
    // redrawn after the clock last changed.
    static std::string dateOfClock() {
        return graphics::dateLine(getWork(kWorkMonth), getWork(kWorkDay), getWork(kWorkHour),
                                  getWork(kWorkMinute));
    }
    bool tracedStartingWith(const std::string& prefix) const {
        // Only a match at the very start of a line counts, which lets a case give just the first
        // arguments of a traced call.
        for (const auto& line : traceLines())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(Commands, WhatEachCommandDoes) {
    struct Case {
        const char* source;
        std::function<void()> check;
    };
    // For commands that are read and passed over: no picture, text, frame or sound may result.
    const auto nothingShownOrPlayed = [] {
        EXPECT_EQ(background(), "");
        EXPECT_EQ(character(), "");
        EXPECT_EQ(messageText(), "");
        EXPECT_EQ(headless::presentCount(), 0);
        EXPECT_TRUE(headless::soundCalls().empty());
    };
    // Each check runs once its script has been played, so it sees the lasting effect of the
    // command. The checks that look at the trace capture the fixture; the others read global
    // state.
    const Case cases[] = {
        {"BG 7",
         [] {
             EXPECT_EQ(background(), dayBackground(7));
             EXPECT_EQ(getWork(kWorkLastBackground), 7);
         }},
        // The current place, W36 (set to 36 below).
        {"BG -1", [] { EXPECT_EQ(background(), dayBackground(36)); }},
        {"BG -9", [] { EXPECT_EQ(background(), dayBackground(36)); }},
        {"CG 3 4",
         [] {
             EXPECT_EQ(character(), characterPicture(3));
             EXPECT_EQ(graphics::layerState().cgLayerOn, 1);
             EXPECT_EQ(getWork(kWorkLastCharacter), 3);
         }},
        {"EVENT\nECG 196",
         [] {
             EXPECT_TRUE(graphics::layerState().fullPicture);
             EXPECT_EQ(graphics::layerState().bgLayerOn, 0);
         }},
        {"COLOR 5", nothingShownOrPlayed},
        {"DUMMY", nothingShownOrPlayed},
        // Effect 22 is the bell.
        {"EFFECT 22",
         [] {
             EXPECT_EQ(
                 headless::soundCalls(),
                 (std::vector<std::string>{"wav " + platform::hostPath("WAVE\\SUZU.WAV").value()}));
         }},
        {"FADEIN 45",
         [] {
             EXPECT_GT(headless::presentCount(), 1);
             EXPECT_EQ(graphics::effectsState().fadeState, 0);
         }},
        // Faded to white, and held there.
        {"FADEOUT 60 1", [] { EXPECT_EQ(graphics::effectsState().fadeState, 3); }},
        // Three flashes: each a white frame and the screen again.
        {"FLASH 0 3", [] { EXPECT_EQ(headless::presentCount(), 6); }},
        {"BGM 4",
         [] {
             EXPECT_EQ(sound::soundState().currentRow, 4);
             EXPECT_EQ(sound::soundState().lastBgm, 4);
         }},
        {"MWAIT", [this] { EXPECT_EQ(countTraced("mawaitm()"), 1); }},
        {"QUAKE 9", [] { EXPECT_GT(headless::presentCount(), 2); }},
        // 60 ms, whatever the operand says.
        {"WAIT 120", [] { EXPECT_EQ(platform::clockMs(), 60u); }},
        {"WALL", [this] { EXPECT_TRUE(traced("kabe()")); }},
        // Mode 1 scrolls nothing; mode 2 scrolls sideways at speed 16.
        {"SCROLL 3 1",
         [this] {
             EXPECT_TRUE(tracedStartingWith("eventscroll(3,1,1)"));
             EXPECT_EQ(headless::presentCount(), 0);
         }},
        {"SCROLL 3 2", [this] { EXPECT_TRUE(tracedStartingWith("eventscroll(3,2,16)")); }},
        {"EVENTEND",
         [] {
             EXPECT_EQ(background(), dayBackground(21));
             EXPECT_EQ(graphics::layerState().cgLayerOn, 0);
             EXPECT_EQ(getWork(kWorkLastCharacter), -1);
             EXPECT_EQ(dateShown(), dateOfClock());
         }},
        {"SETTIME 9 15",
         [] {
             EXPECT_EQ(getWork(kWorkHour), 9);
             EXPECT_EQ(dateShown(), dateOfClock());
             EXPECT_NE(dateShown().find("09:15"), std::string::npos);
         }},
        {"ADDTIME 1 0",
         [] {
             EXPECT_EQ(dateShown(), dateOfClock());
             EXPECT_EQ(background(), dayBackground(36));
             EXPECT_EQ(getWork(kWorkLastCharacter), -1);
         }},
        {"MSG2 t\nEXIT 0\nt: .text \"你好\"", [] { EXPECT_EQ(messageText(), "\xC4\xE3\xBA\xC3"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        SetUp();
        scenario().work[kWorkPlace] = 36;
        // The last background differs from the place, so a check can tell which one was drawn: BG
        // -1 and ADDTIME show 36, EVENTEND brings back 21.
        scenario().work[kWorkLastBackground] = 21;
        scenario().work[kWorkHour] = 12;  // in the day: the day table's backgrounds
        // The added EXIT ends the scripts that have none. MSG2 brings its own, because its text
        // lies behind the commands and must not be run.
        load(std::string(c.source) + "\nEXIT 0");
        runUntilResult(5);
        c.check();
        EXPECT_FALSE(interpreter().halted);
    }
}

TEST_F(Commands, EventModeKeepsTheClockCommandsOffTheScreen) {
    load("EVENT\nADDTIME 0 30\nSETTIME 10 0\nEVENTEND\nEXIT 0");
    // A step returns -1 while the script goes on. These three run EVENT, ADDTIME and SETTIME and
    // stop just before EVENTEND.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(step(), -1);
    EXPECT_EQ(getWork(kWorkHour), 10);
    // The clock has moved to 10:00, but in event mode neither the plate nor the background
    // follows.
    EXPECT_EQ(dateShown(), "");
    EXPECT_EQ(background(), "");
    EXPECT_EQ(runUntilResult(), 0);
    // EVENTEND draws the plate with the time that was set while it was hidden.
    EXPECT_EQ(dateShown(), dateOfClock());
    EXPECT_EQ(scenario().work[kWorkEventMode], 0);
}

TEST_F(Commands, ClockCommands) {
    struct Case {
        const char* source;
        int day, hour, minute;
    };
    // Adding time carries into the day: 23:30 and 90 minutes is 25:00, so 01:00 on day 6, and
    // 10:00 and 25 hours is 35:00, so 11:00 on day 6. ADDDAY moves only the day.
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
    // Ending with 0 is itself a check: LWORK 0 must be 5 + 2 = 7 for the jump over EXIT 1 to be
    // taken.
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
    EXPECT_EQ(runUntilResult(), 0);
    // Division rounds toward zero, so -7 / 2 is -3.
    EXPECT_EQ(scenario().work[1], -3);
    // The remainder takes the sign of the dividend: -7 is 2 * -3 and -1.
    EXPECT_EQ(scenario().work[2], -1);
    EXPECT_EQ(scenario().work[3], -20);
    // 12 & 10 is 8, | 1 makes 9, and ^ 3 makes 10.
    EXPECT_EQ(scenario().work[4], 10);
}

// The screens of the floors above script, watched through the hooks the shell installs.
std::vector<std::string>& screensOpened() {
    // The hooks below capture nothing, so they write to this shared list. It outlives a test, and
    // each one that uses it clears it first.
    static std::vector<std::string> opened;
    return opened;
}

TEST_F(Commands, ExecOpensTheOptionsScreenAndKeepsTheSavedMode) {
    screensOpened().clear();
    scriptHooks().openOptions = [] { screensOpened().push_back("options"); };
    // A mode other than Day, so that a change by EXEC would show. SAVE and LOAD do set the saved
    // mode to Day.
    core::gameGlobals().savedMode = core::TitleMenu;
    load("EXEC 1\nEXIT 0");
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_EQ(screensOpened(), std::vector<std::string>{"options"});
    EXPECT_EQ(core::gameGlobals().savedMode, core::TitleMenu);
}

TEST_F(Commands, SaveAndLoadReturnToTheDayLoop) {
    screensOpened().clear();
    scriptHooks().gotosave = [] {
        screensOpened().push_back("save");
        msgwin::msgwindow(1);
    };
    scriptHooks().gotoload = [] { screensOpened().push_back("load"); };
    load("SAVE\nLOAD\nEXIT 0");
    // One step runs SAVE alone, so its effects are seen before LOAD opens the next screen.
    EXPECT_EQ(step(), -1);
    // After the save screen the message window is closed and waits for a new text.
    EXPECT_EQ(screensOpened(), std::vector<std::string>{"save"});
    EXPECT_EQ(countTraced("mawaitm()"), 1);
    EXPECT_FALSE(msgwin::messageWindow().visible);
    EXPECT_EQ(runUntilResult(), 0);
    EXPECT_EQ(screensOpened(), (std::vector<std::string>{"save", "load"}));
    EXPECT_EQ(core::gameGlobals().savedMode, core::Day);
}

}  // namespace
