// vmtool check on the operands and markers the engine gives a meaning before play: each rule
// with its exact diagnostic, what the game plays as meant passing quietly, and the checks that
// need the scenario folder (the days a scene sets, a schedule checked on its own).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_support.h"

namespace {

using check_support::check;
using check_support::Files;
using check_support::Outcome;
using check_support::runOver;

// The smallest message text that passes: message 0 exists and no other. Cases about the script
// hand it in as s.txt, so that the text adds no diagnostic of its own.
const std::string kOneMessage = "@@ 0\nhi\n";
// The day menu's five items, in UTF-8.
const std::string kDayItems = "查看 思考 睡觉 移动 系统";
// The texts of kDayItems in the same order, because a menu's first five items are compared with
// them. A script that takes this block in must define the labels a and s, where the items jump. It
// ends in a newline, so a sixth .item can follow directly, as the quiet SAVE case does with v.
const std::string kDayMenu =
    "m: .menu\n.item 1 a \"查看\"\n.item 1 a \"思考\"\n.item 1 a \"睡觉\"\n"
    ".item 1 a \"移动\"\n.item 1 s \"系统\"\n";

// Menu items count from 0, so CMDENA m 2 1 on a menu of two items falls outside 0 to 1. SETTIME 8
// 60 is reported as 8:60 because the minute is not carried into 9:00. SAVE in the sub-menu is
// judged by the menu it comes back to, the parent m, which has one item where the day menu has
// five.
TEST(CheckRules, EachOperandTheEngineKnowsIsCheckedAgainstItsTable) {
    const struct {
        // Printed when an expectation fails, to tell which row of the loop it came from.
        const char* mistake;
        // Written as s.vms and s.txt, the names the diagnostics open with. Lines and columns count
        // from 1: after ab, the broken sequence starts at column 3, and its three bytes are
        // reported together.
        std::string script, messages;
        std::string expected;  // the one diagnostic
        // 1 when the diagnostic is an error, 0 when it is a warning: WORK 36 = 51 gives 1, while
        // IFW 36 == 70 merely looks odd and leaves 0.
        int status;
    } cases[] = {
        {"an unknown comparison", "IFW 20 70 1 e\ne: EXIT 0\n", kOneMessage,
         "s.vms:1:1: error: IFW 20: 70 is no comparison (&& || ^^ == != > >= < <=): the game "
         "ends with \"script comparison error\"",
         1},
        {"an unknown comparison of the clock", "IFTIME 62 8 0 e\ne: EXIT 0\n", kOneMessage,
         "s.vms:1:1: error: IFTIME: 62 is no comparison (&& || ^^ == != > >= < <=): the game "
         "ends with \"script comparison error\"",
         1},
        {"an unknown assignment", "LWORK 3 60 1\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: LWORK 3 60 is no assignment (= += -= *= /= %= &= |= ^=): the game "
         "ends with \"script operation error\"",
         1},
        {"a division by zero", "WORK 20 /= 0\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 20 /= 0: the game ends with \"script divide by zero\"", 1},
        {"a remainder of zero", "WORK 20 %= 0\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 20 %= 0: the game ends with \"script divide by zero\"", 1},
        {"a time past the clock", "SETTIME 25 0\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: SETTIME 25:00: the clock has the hours 0 to 23 and the minutes 0 to "
         "59, and SETTIME stores the time without carrying: the schedule, the day or night "
         "script and the date read 25:00",
         1},
        {"a minute past the hour", "SETTIME 8 60\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: SETTIME 8:60: the clock has the hours 0 to 23 and the minutes 0 to "
         "59, and SETTIME stores the time without carrying: the schedule, the day or night "
         "script and the date read 8:60",
         1},
        {"a comparison with a time the clock never shows", "IFTIME < 30 0 e\ne: EXIT 0\n",
         kOneMessage,
         "s.vms:1:1: warning: IFTIME 30:00: the clock runs from 0:00 to 23:59, so the "
         "comparison with 30:00 looks odd",
         0},
        {"a place past the town", "WORK 36 = 51\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 36 = 51: W36 is the current place (50: the city map), 0 to 50", 1},
        {"a guide past the seven", "WORK 40 = 7\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 40 = 7: W40 is the guide character, 0 to 6", 1},
        {"an area past the map's", "WORK 44 = 8\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 44 = 8: W44 is the area of the city map, 0 to 7", 1},
        {"an hour set as a word", "WORK 34 = 24\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 34 = 24: W34 is the hour, 0 to 23", 1},
        {"a minute set as a word", "WORK 35 = -1\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: WORK 35 = -1: W35 is the minute, 0 to 59", 1},
        {"a place compared with a number no place has", "IFW 36 == 70 e\ne: EXIT 0\n", kOneMessage,
         "s.vms:1:1: warning: IFW 36 == 70: W36 is the current place (50: the city map), 0 to "
         "50, so the comparison with 70 looks odd",
         0},
        {"opening hours of the city map", "IFENT 50 1 e\ne: EXIT 0\n", kOneMessage,
         "s.vms:1:1: error: IFENT 50: the opening hours cover the places 0 to 49, and any other "
         "counts as closed",
         1},
        {"a state IFENT never jumps for", "IFENT 3 2 e\ne: EXIT 0\n", kOneMessage,
         "s.vms:1:1: warning: IFENT 3 2: only state 1 (open) and 0 (closed) ever jump", 0},
        {"an item the menu lacks, shown",
         "CMDENA m 2 1\nCMDENT m\nMENU\nm: .menu\n"
         ".item 1 a \"a\"\n.item 1 a \"b\"\na: EXIT 0\n",
         kOneMessage,
         "s.vms:1:1: error: CMDENA item 2: the menu on line 4 has 2 items, 0 to 1, and the game "
         "ends with a script error",
         1},
        {"an item the menu lacks, redirected",
         "CMDSCR m -1 a\nCMDENT m\nMENU\nm: .menu\n"
         ".item 1 a \"a\"\na: EXIT 0\n",
         kOneMessage,
         "s.vms:1:1: error: CMDSCR item -1: the menu on line 4 has 1 item, 0 to 0, and the "
         "game ends with a script error",
         1},
        {"EXIT 1, which the day loop takes for a LOADSC", "EXIT 1\n", kOneMessage,
         "s.vms:1:1: error: EXIT 1: the day loop takes 1 for the end of a LOADSC and loads the "
         "scene that W41 and W42 name; end with LOADSC, or with EXIT 0",
         1},
        {"a negative EXIT the day loop does not know", "EXIT -6\n", kOneMessage,
         "s.vms:1:1: error: EXIT -6: of the negative codes the day loop knows -1 and -5 end the "
         "game, -2, -3, -4 start the endings; after any other it skips what follows a scene "
         "(the scheduled scene after the opening one, the city map, the travel time)",
         1},
        {"a story voice on a question's number", "MSG 0\nEXIT 0\n", "@@ 0\n@P(A,301)两两\n",
         "s.txt:2:1: error: the marker @P(A,301): KA301.WAV is the voice of a new-game "
         "question, and the scenario build would speak this line into it: give the line a "
         "number no question uses",
         1},
        {"a voiced inline text", "MSG2 t\nEXIT 0\nt: .text \"@P(C,105)两两\"\n", kOneMessage,
         "s.vms:3:1: warning: the marker @P(C,105) in an inline text is never spoken: the "
         "scenario build speaks the voiced lines of message texts only; put the line in the "
         "message text and show it with MSG",
         0},
        {"SAVE from a sub-menu whose parent is not the day menu",
         "CMDENT m\nMENU\nm: .menu\n.item 1 s \"系统\"\nsub: .menu m\n.item 1 v \"存档\"\n"
         "s: CMDENT sub\nMENU\nv: SAVE\nMENU\n",
         kOneMessage,
         "s.vms:9:1: warning: SAVE comes back to the menu on line 3: its screen returns to the "
         "day menu's five items \"" +
             kDayItems +
             "\", and a choice from them is taken as that menu's item in the same place, "
             "ending the game with a script error where it has none; let SAVE come back to a "
             "menu whose first five items are these",
         0},
        {"EXEC before any menu", "EXEC 0\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: warning: EXEC comes back to no menu: its screen returns to the day menu's "
         "five items \"" +
             kDayItems +
             "\", and a choice from them ends the game with a script error; let EXEC come back "
             "to a menu whose first five items are these",
         0},
        {"bytes that start a character and break off", "MSG 0\nEXIT 0\n", "@@ 0\nab\xF0\x9F\x98\n",
         "s.txt:2:3: error: byte sequence 0xF0 0x9F 0x98 is not UTF-8; save the file as UTF-8", 1},
    };
    for (const auto& c : cases) {
        const Outcome run = check(c.script, c.messages);
        // The whole list is compared, so a second diagnostic fails the case as surely as a missing
        // one. EXPECT goes on after a failure, and the remaining rows still run.
        EXPECT_EQ(run.lines, std::vector<std::string>{c.expected}) << c.mistake;
        EXPECT_EQ(run.status, c.status) << c.mistake;
    }
}

// The counterpart of the mistakes above, with values at the very end of a range, which a bound off
// by one would reject: WORK 36 = 50 passes where 51 is an error, and IFTIME < 24 0 passes where 30
// 0 draws a warning. WORK 36 += 70 passes too, since its result depends on what the word holds at
// run time. Voice A,316 is accepted where A,301 belongs to a question.
TEST(CheckRules, WhatTheEngineReadsAsMeantPassesQuietly) {
    // There is no expected text or status to fill in: a row passes with no lines and status 0.
    const struct {
        const char* name;
        std::string script, messages;
    } cases[] = {
        {"the clock, places, guides and areas at their ends",
         "SETTIME 23 59\nSETTIME 0 0\nIFTIME < 24 0 e\nWORK 36 = 50\nWORK 36 = 0\nWORK 40 = 6\n"
         "WORK 44 = 7\nWORK 34 = 0\nWORK 35 = 59\nIFW 36 == 50 e\nWORK 36 += 70\nIFENT 49 0 e\n"
         "IFENT 0 1 e\ne: EXIT 0\n",
         kOneMessage},
        {"a word set at run time is left alone",
         "WORK 20 /= 2\nWORK 36 -= 1\nWORK 40 *= 9\n"
         "LWORK 15 /= 3\nEXIT 0\n",
         kOneMessage},
        {"the EXIT codes the day loop acts on",
         "IFF 1 1 a\nIFF 2 1 b\nIFF 3 1 c\nIFF 4 1 d\nIFF 5 1 f\nEXIT 0\na: EXIT -1\nb: EXIT -2\n"
         "c: EXIT -3\nd: EXIT -4\nf: EXIT -5\n",
         kOneMessage},
        {"every item a menu has",
         "CMDENA m 0 0\nCMDENA m 1 1\nCMDSCR m 1 a\nCMDENT m\nMENU\nm: .menu\n.item 1 a \"a\"\n"
         ".item 1 a \"b\"\na: EXIT 0\n",
         kOneMessage},
        {"SAVE, LOAD and EXEC coming back to the day menu, also from its sub-menu",
         "CMDENT m\nMENU\n" + kDayMenu +
             ".item 1 v \"存档\"\nsub: .menu m\n.item 1 l \"读档\"\n.item 1 o \"设置\"\n"
             "a: EXIT 0\ns: CMDENT sub\nMENU\nv: SAVE\nMENU\nl: LOAD\nMENU\no: EXEC 0\nMENU\n",
         kOneMessage},
        {"a voice number no question uses", "MSG 0\nEXIT 0\n", "@@ 0\n@P(A,316)两两\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = check(c.script, c.messages);
        // An empty list rules out warnings as well, which the status below would let through,
        // since a warning leaves it 0.
        EXPECT_EQ(run.lines, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(run.status, 0) << c.name;
    }
}

// A schedule line gives place, hours, scenario letter and number: 12 10 A 3 is reported as place
// 12 at hour 10, scenario A 3. Places 46 to 49 thus hold L 0 through all 24 hours. A case puts its
// own line in front of these, which keeps that line at 1:1 in the diagnostic.
const std::string kEventPlaces = "46 0-23 L 0\n47 0-23 L 0\n48 0-23 L 0\n49 0-23 L 0\n";

// The smallest scenario folder the checks pass: templates for every place default, SM000
// opening each cycle and SL000 at the event places all day.
Files scenario(const std::string& opening, const std::string& day05) {
    // The caller supplies the opening scene and the schedule of day 5, while day 6 is fixed. The
    // scenario therefore knows the days 5 and 6 and no others: SETDAY 6 passes and SETDAY 9 does
    // not. The message texts are empty because the scenes used here show no message.
    return {{"town/templates/day.vms", "WORK 36 = 50\nEXIT 0\n"},
            {"town/templates/day.txt", ""},
            {"town/templates/night.vms", "WORK 36 = 50\nEXIT 0\n"},
            {"town/templates/night.txt", ""},
            {"town/scenes/SM000.vms", opening},
            {"town/scenes/SM000.txt", ""},
            {"town/scenes/SL000.vms", "WORK 36 = 50\nEXIT 0\n"},
            {"town/scenes/SL000.txt", ""},
            {"town/schedules/DAY05.txt", day05},
            {"town/schedules/DAY06.txt", kEventPlaces}};
}

// A day number becomes a two-digit schedule name, so SETDAY 9 looks for DAY09.txt, and setting W33
// to 12 is held to the same rule. A schedule given alone finds its scenes through the folder it
// lies in: under town/schedules the missing SA003A is reported, while the bare DAY05.txt has no
// scenes/ nearby and gets a warning about that instead.
TEST(CheckRules, TheScenarioFolderKnowsTheDaysAndScenesThereAre) {
    const struct {
        const char* mistake;
        Files files;
        // Each of these holds a '/' or a '.', so runOver turns it into a path in the scratch
        // folder.
        std::vector<std::string> args;
        std::vector<std::string> expected;
    } cases[] = {
        {"SETDAY to a day with no schedule",
         scenario("SETDAY 9\nEXIT 0\n", kEventPlaces),
         {"town/"},
         {"town/scenes/SM000.vms:1:1: error: SETDAY 9: the scenario has no schedule for day 9 "
          "(schedules/DAY09.txt), and the next cycle ends the game with \"File Not Found "
          "DAY09.SCH\""}},
        {"the day set as a word",
         scenario("WORK 33 = 12\nEXIT 0\n", kEventPlaces),
         {"town/"},
         {"town/scenes/SM000.vms:1:1: error: WORK 33 = 12: the scenario has no schedule for "
          "day 12 (schedules/DAY12.txt), and the next cycle ends the game with \"File Not "
          "Found DAY12.SCH\""}},
        {"a schedule checked alone naming a scene no source provides",
         scenario("EXIT 0\n", "12 10 A 3\n" + kEventPlaces),
         {"town/schedules/DAY05.txt"},
         {"town/schedules/DAY05.txt:1:1: error: place 12 at hour 10: scenario A 3: no scene "
          "source provides SA003A (the variant A every level falls back to); no scene source "
          "provides SA000A (what level 0 plays)"}},
        {"a schedule in no scenario folder",
         {{"DAY05.txt", "12 10 A 3\n"}},
         {"DAY05.txt"},
         {"DAY05.txt: warning: lies in no scenario folder (its schedules/ beside scenes/), so "
          "no scene it names is looked for: check the scenario folder"}},
    };
    for (const auto& c : cases) {
        // Calls runOver directly, because check() writes just s.vms and s.txt and cannot lay out a
        // scenario folder.
        const Outcome run = runOver(vmtool::runCheck, c.files, c.args);
        EXPECT_EQ(run.lines, c.expected) << c.mistake;
    }
    // The same folder with days that exist, given both whole and as one of its schedules, so both
    // ways of checking must stay quiet. It also shows that the diagnostics above come from the
    // changed scene or schedule and not from the rest of the folder.
    const Outcome fine =
        runOver(vmtool::runCheck, scenario("SETDAY 6\nWORK 33 = 5\nEXIT 0\n", kEventPlaces),
                {"town/", "town/schedules/DAY05.txt"});
    EXPECT_EQ(fine.lines, std::vector<std::string>{});
    EXPECT_EQ(fine.status, 0);
}

}  // namespace
