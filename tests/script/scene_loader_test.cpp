// The scene loaders: which members a day, hour, place, letter and level lead to, and the
// words they leave behind.
#include "script/scene_loader.h"

#include "core/run_report.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "script/interpreter.h"
#include "town_fixture.h"

namespace {

using namespace core;
using namespace script;
using script_test::Slot;
using script_test::TownTest;

// Both edges are tested from each side: 18:59 is still day and 19:00 is night, 5:59 is still night
// and 6:00 is day.
TEST_F(TownTest, PlaceScriptsSwitchAtSevenInTheEveningAndSixInTheMorning) {
    writeScenes("SCDEF.DAT", {{"SBG_A00A", "EXIT 0"}, {"SBG_A00B", "EXIT 0"}, {"SBG_A01C", "EXIT 0"}});
    struct Case {
        int place, hour, minute;
        const char* loaded;
    };
    const Case cases[] = {
        {0, 18, 59, "SBG_A00A.MSG"}, {0, 19, 0, "SBG_A00B.MSG"}, {0, 5, 59, "SBG_A00B.MSG"},
        {0, 6, 0, "SBG_A00A.MSG"},   {1, 12, 0, "SBG_A01C.MSG"}, {1, 23, 0, "SBG_A01C.MSG"},
    };
    for (const auto& c : cases) {
        setClock(5, c.hour, c.minute);
        // The 7 is a marker: the -1 checked below can then only come from this load, not from the
        // case before.
        setWork(kWorkVariant, 7);
        loadPlaceScript(c.place);
        // The comparison works because writeScenes stores each message member's own name as its
        // content.
        EXPECT_EQ(loadedMessageName(), c.loaded) << c.hour << ":" << c.minute;
        EXPECT_EQ(getWork(kWorkVariant), -1);
    }
    EXPECT_EQ(countTraced("File Not Found SBG_A00A.MSG"), 0);
    EXPECT_FALSE(interpreter().halted);
}

// A slot word holds the letter in its high byte and the number in its low byte, so 0x0305 is
// letter 3 (D), number 5, which at level 1 loads SD005A. The word 0xFFFF selects the place's
// default script instead.
TEST_F(TownTest, ScheduleSlotsNameTheDefaultOrAScenario) {
    writeScenes("SCDEF.DAT", {{"SBG_A00B", "EXIT 0"}});
    writeScenes("SC_D.DAT", {{"SD005A", "EXIT 0"}});
    writeSchedules({{5, {{0, 3, 0xFFFF}, {0, 4, 0x0305}}}});
    setWork(4, 1);  // character D at level 1
    setClock(5, 3, 0);
    loadScheduledScene(3, 0);
    // Hour 3 is night, so place 0 gets its B script, the only one in the pack.
    EXPECT_EQ(loadedMessageName(), "SBG_A00B.MSG");
    EXPECT_EQ(getWork(kWorkVariant), -1);
    EXPECT_EQ(getWork(kWorkNumber), -1);
    setClock(5, 4, 0);
    loadScheduledScene(4, 0);
    EXPECT_EQ(loadedMessageName(), "SD005A.MSG");
    EXPECT_EQ(getWork(kWorkLetter), 3);
    EXPECT_EQ(getWork(kWorkNumber), 5);
    EXPECT_EQ(getWork(kWorkVariant), 0);
    EXPECT_FALSE(interpreter().halted);
}

TEST_F(TownTest, VariantsFollowTheCharactersLevel) {
    writeScenes("SC_A.DAT", {{"SA000A", "EXIT 0"}, {"SA081A", "EXIT 0"}, {"SA014A", "EXIT 0"},
                             {"SA014C", "EXIT 0"}, {"SA014D", "EXIT 0"}, {"SA020A", "EXIT 0"},
                             {"SA020C", "EXIT 0"}, {"SA030A", "EXIT 0"}});
    struct Case {
        int level, number;
        const char* loaded;
        int variant;
    };
    const Case cases[] = {
        {0, 81, "SA081A.MSG", 0},  {0, 14, "SA000A.MSG", 0},  {-1, 14, "SA014A.MSG", 0},
        {5, 14, "SA014A.MSG", 0},  {6, 14, "SA014C.MSG", 2},  {10, 14, "SA014C.MSG", 2},
        {11, 14, "SA014D.MSG", 3}, {11, 20, "SA020C.MSG", 2}, {12, 30, "SA030A.MSG", 0},
        {7, 30, "SA030A.MSG", 0},
    };
    for (const auto& c : cases) {
        setWork(1, c.level);
        loadScenario(0, c.number);
        EXPECT_EQ(loadedMessageName(), c.loaded) << "level " << c.level << " number " << c.number;
        EXPECT_EQ(getWork(kWorkVariant), c.variant) << "level " << c.level;
        // The script comes from the same member as the message block.
        EXPECT_FALSE(loadedScript().empty());
    }
    // A missing C or D variant is no error.
    EXPECT_FALSE(interpreter().halted);
    EXPECT_EQ(countTraced("mawaitm()"), 0);
    EXPECT_FALSE(core::runReport().fatal);
    const auto looked = membersLookedUp();
    EXPECT_NE(std::find(looked.begin(), looked.end(), "SA020D.MSG"), looked.end());
}

TEST_F(TownTest, SpecialScenariosComeFromTheirLettersPack) {
    writeScenes("SC_HIJKL.DAT", {{"SJ003", "EXIT 0"}, {"SH001", "EXIT 0"}});
    writeScenes("SC_M.DAT", {{"SM000", "EXIT 0"}});
    struct Case {
        int letter, number;
        const char* loaded;
    };
    for (const Case& c : {Case{9, 3, "SJ003.MSG"}, Case{12, 0, "SM000.MSG"}, Case{7, 1, "SH001.MSG"}}) {
        // Scenarios without a variant letter still store variant 0, and starting from -1 shows
        // that the load wrote it.
        setWork(kWorkVariant, -1);
        loadScenario(c.letter, c.number);
        EXPECT_EQ(loadedMessageName(), c.loaded);
        EXPECT_EQ(getWork(kWorkVariant), 0);
    }
    EXPECT_FALSE(interpreter().halted);
}

TEST_F(TownTest, TheDayOfTheMonthNamesTheSchedule) {
    writeScenes("SC_HIJKL.DAT", {{"SH005", "EXIT 0"}, {"SH012", "EXIT 0"}});
    // Place 15 has an entry at hour 8 on both days. 0x0705 leads to SH005 and 0x070C to SH012, so
    // the loaded scene tells which day's schedule was read.
    writeSchedules({{5, {{15, 8, 0x0705}}}, {12, {{15, 8, 0x070C}}}});
    for (int day : {5, 12}) {
        setClock(day, 8, 0);
        // The arguments are hour, then place, the reverse of the order in Slot.
        loadScheduledScene(8, 15);
        EXPECT_EQ(loadedMessageName(), day == 5 ? "SH005.MSG" : "SH012.MSG");
    }
    const auto looked = membersLookedUp();
    // The schedule is looked up before the scene it names. Day 12's schedule has to be searched
    // for, since day 5's scene members were looked up in between.
    EXPECT_EQ(looked.front(), "DAY05.SCH");
    EXPECT_NE(std::find(looked.begin(), looked.end(), "DAY12.SCH"), looked.end());
}

TEST_F(TownTest, AMissIsReportedOnceAndTheLoadGoesOn) {
    writeScenes("SC_B.DAT", {{"SB001A", "EXIT 0"}});
    setWork(2, 3);
    loadScenario(1, 2);
    EXPECT_EQ(countTraced("File Not Found SB002A.MSG"), 1);
    EXPECT_EQ(countTraced("File Not Found SB002A.SCR"), 1);
    EXPECT_EQ(countTraced("mawaitm()"), 2);
    EXPECT_EQ(countTraced("fatalExit(0)"), 2);
    EXPECT_TRUE(interpreter().halted);
    EXPECT_TRUE(loadedScript().empty());
}

TEST_F(TownTest, NamesAndPlacesBeyondTheTablesAreNotFound) {
    writeScenes("SCDEF.DAT", {{"SBG_B03C", "EXIT 0"}});
    writeScenes("SC_HIJKL.DAT", {{"SJ003", "EXIT 0"}});
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*load)();
        const char* report;
    };
    const Case cases[] = {
        {"place 47", [] { loadPlaceScript(47); }, "File Not Found the day default script of place 47"},
        {"map place", [] { loadPlaceScript(50); }, "File Not Found the day default script of place 50"},
        {"letter 13", [] { loadScenario(13, 1); }, "File Not Found scenario 1 of letter 13 (letters go to 12)"},
        {"name too long", [] { loadScenario(9, -1); }, "File Not Found scenario -1 of letter 9 (no member name fits)"},
    };
    for (const auto& c : cases) {
        // The case before left the interpreter halted; without this reset the check below would
        // pass on that old value.
        interpreter().halted = false;
        setClock(5, 12, 0);
        c.load();
        // The trace runs on through all the cases, so each report text must be unique to be
        // counted once.
        EXPECT_EQ(countTraced(c.report), 1) << c.name;
        EXPECT_TRUE(interpreter().halted) << c.name;
        EXPECT_TRUE(loadedScript().empty()) << c.name;
    }
}

TEST_F(TownTest, AnUnreadableSlotRunsThePlacesDefault) {
    writeScenes("SCDEF.DAT", {{"SBG_B03C", "EXIT 0"}});
    // Day 6's schedule holds two rows only.
    std::vector<uint8_t> shortSchedule(2 * 48, 0);
    // Day 6 holds 2 * 48 = 96 bytes, but the row of place 15 starts at 15 * 48 = 720, past its
    // end. Day 5 has all fifty rows, with every slot set to the default.
    writeRawPack("SCHEDULE.DAT", {{"DAY05.SCH", std::vector<uint8_t>(2400, 0xFF)}, {"DAY06.SCH", shortSchedule}});
    struct Case {
        int day, hour, place;
        const char* trace;
    };
    const Case cases[] = {
        {6, 8, 15, "schedule: day 6 place 15 slot 2 unreadable, default script"},
        {-1, 8, 15, "schedule: day -1 place 15 slot 2 unreadable, default script"},
        {5, -3, 15, "schedule: day 5 place 15 slot 15 unreadable, default script"},
    };
    for (const auto& c : cases) {
        // The negative hour goes only to the loader as an argument; the clock keeps a real hour.
        setClock(c.day, c.hour < 0 ? 8 : c.hour, 0);
        loadScheduledScene(c.hour, c.place);
        EXPECT_EQ(countTraced(c.trace), 1) << c.trace;
        EXPECT_EQ(loadedMessageName(), "SBG_B03C.MSG") << c.trace;
        EXPECT_EQ(getWork(kWorkVariant), -1);
    }
    EXPECT_FALSE(interpreter().halted);
    // The map place has no row to read and no default script.
    setClock(5, 8, 0);
    // Rows run from place 0 to 49, so place 50 would start at byte 2400, the very end of the
    // schedule. The fallback to the default script then fails as well, which is why this load
    // halts and the ones above do not.
    loadScheduledScene(8, 50);
    EXPECT_EQ(countTraced("schedule: day 5 place 50 slot 2 unreadable, default script"), 1);
    EXPECT_TRUE(interpreter().halted);
}

}  // namespace
