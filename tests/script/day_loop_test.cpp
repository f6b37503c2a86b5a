// The day loop's cycle: opening scene, scheduled scene, follow-ups, the map, travel time,
// the change of day and the endings.
#include "script/day_loop.h"

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/window_commands.h"
#include "graphics/display_commands.h"
#include "graphics/effects_state.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/scene_record.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "script/places.h"
#include "sound/sound.h"
#include "town_fixture.h"

namespace {

using namespace core;
using namespace script;
using script_test::TownTest;

// Drives dayloop() call by call through its cycle: the opening scene SM000, a scheduled or default
// scene, then a follow-up, the map, travel or an ending. Tests write tiny scene packs and
// schedules, set the place and clock in the work words, and step until a condition on the loop's
// state holds. They then read the work words, the screen, the sound and the order in which pack
// members were looked up. The loop keeps its phase between calls, so tests that run several cases
// reset it before each one.
class DayLoopTest : public TownTest {
protected:
    // Gives each test an opening that does nothing and empty schedules for days 5 and 6. A test
    // that needs more writes the same file again with its own content.
    void SetUp() override {
        TownTest::SetUp();
        writeScenes("SC_M.DAT", {{"SM000", "EXIT 0"}});
        writeSchedules({{5, {}}, {6, {}}});  // every place on its default script
    }
    // Calls the step until the condition holds, at most limit times; false if it never did.
    template <class Condition>
    bool stepUntil(Condition done, int limit = 50) {
        // The condition is tested before each step and once more after the last, so a condition
        // that already holds costs no step.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            // An open menu is answered first, or the loop would stay in it.
            answerOpenMenu();
            lastStep = dayloop();
        }
        return done();
    }
    // Steps until the next scene has ended (a scene always ends with cg(-1, 0)), which may
    // be within the call that starts it.
    void playScene() {
        // The trace keeps the endings of earlier scenes, so a new one shows only as a count above
        // this starting value.
        const int ended = countTraced("cg()");
        ASSERT_TRUE(stepUntil([&] { return countTraced("cg()") > ended; }));
    }
    static std::string placeBackground(int place) {
        return graphics::requestedName(graphics::dayBgKey(place), graphics::kBackgroundSuffix);
    }
    static std::string announcement(int place) {
        return script_test::gbk("这里是") + std::string(placeLongName(place));
    }
    static std::string dateShown() { return std::string(graphics::layerState().dateText.view()); }
    static std::string dateOfClock() {
        // Made from the clock words, to show whether the plate was drawn after the last change of
        // time.
        return graphics::dateLine(getWork(kWorkMonth), getWork(kWorkDay), getWork(kWorkHour),
                                  getWork(kWorkMinute));
    }
    int lastStep = 0;
};

TEST_F(DayLoopTest, FirstCycleRunsTheOpeningThenTheScheduledScene) {
    struct Case {
        const char* scene;
        bool mapMusic;  // a scene not starting with BGM gets the map music
    };
    for (const Case& c : {Case{"WORK 21 = 2\nEXIT 0", true}, Case{"BGM 5\nEXIT 0", false}}) {
        resetDayLoop();
        // Otherwise the track of the first case would still count as the last one played in the
        // second.
        sound::resetSound();
        writeScenes("SC_M.DAT", {{"SM000", "WORK 20 = 1\nEXIT 0"}});
        writeScenes("SC_HIJKL.DAT", {{"SH001", c.scene}});
        // Place 15, hour 8, scene code 0x0701. That code leads to SH001, as 0x0702 and 0x0703 lead
        // to SH002 and SH003 in the tests below.
        writeSchedules({{5, {{15, 8, 0x0701}}}});
        ASSERT_EQ(getWork(kWorkPlace), 15);  // a new game starts at 08:00 on day 5 at place 15
        playScene();
        // Word 20 is set by the opening alone, so this shows that it ran before the scheduled
        // scene.
        EXPECT_EQ(getWork(20), 1);
        EXPECT_EQ(dateShown(), dateOfClock()) << c.scene;
        EXPECT_EQ(background(), placeBackground(15)) << c.scene;
        EXPECT_EQ(messageText(), script_test::gbk("这里是自己的房间")) << c.scene;
        // Track 3 is the map music. A scene that starts with its own BGM keeps it, here track 5.
        EXPECT_EQ(sound::soundState().lastBgm, c.mapMusic ? 3 : 5) << c.scene;
        EXPECT_EQ(graphics::layerState().cgLayerOn, 0) << c.scene;
        EXPECT_EQ(getWork(kWorkLastCharacter), -1) << c.scene;
        EXPECT_EQ(getWork(kWorkMinute), 0);
        EXPECT_EQ(dayLoop().previousPlace, 15);
    }
    // The order of the first cycle: the opening, then the day's schedule, then the scheduled
    // scene, with the messages of a scene looked up before its script.
    const auto looked = membersLookedUp();
    EXPECT_EQ(std::vector<std::string>(looked.begin(), looked.begin() + 5),
              (std::vector<std::string>{"SM000.MSG", "SM000.SCR", "DAY05.SCH", "SH001.MSG", "SH001.SCR"}));
}

TEST_F(DayLoopTest, AScenePlayedToItsEndStartsANewCycleAtTheSamePlace) {
    // SBG_B01A is the default script of place 12 at this hour. Word 21 counts how often it has
    // run.
    writeScenes("SCDEF.DAT", {{"SBG_B01A", "WORK 21 += 1\nEXIT 0"}});
    setWork(kWorkPlace, 12);
    ASSERT_TRUE(stepUntil([] { return getWork(21) == 2; }));
    const auto looked = membersLookedUp();
    // Two runs of the place's script need two openings, so the opening belongs to each cycle and
    // not just to the first.
    EXPECT_EQ(std::count(looked.begin(), looked.end(), "SM000.SCR"), 2);
    EXPECT_EQ(messageText(), script_test::gbk("这里是新元町商店街"));
    EXPECT_EQ(getWork(kWorkHour), 8);
    // The scene did not change the place, so no travel time is added.
    EXPECT_EQ(getWork(kWorkMinute), 0);
}

TEST_F(DayLoopTest, TheMapOpensTheChooserAndAChoiceCostsHalfAnHour) {
    // Word 36 is the current place. The scene at the starting place 15 sets it to 50, which opens
    // the map's chooser instead of being travelled to.
    writeScenes("SCDEF.DAT", {{"SBG_B03C", "WORK 36 = 50\nEXIT 0"}, {"SBG_B01A", "EXIT 0"}});
    ASSERT_TRUE(stepUntil([] { return dayLoop().choosing; }));
    EXPECT_EQ(lastStep, -1);
    EXPECT_EQ(getWork(kWorkArea), -1);  // the area menu is still choosing
    // The scene ended: the map music, no character, the area menu over the city map.
    EXPECT_EQ(sound::soundState().lastBgm, 3);
    EXPECT_EQ(graphics::layerState().cgLayerOn, 0);
    EXPECT_EQ(msgwin::menuKind(), msgwin::AreaMenu);
    EXPECT_TRUE(msgwin::listWindow().active);
    // Answers count from 0, so each 1 takes the second row.
    menuAnswers = {1, 1};  // area 1, its second place: 12
    ASSERT_TRUE(stepUntil([] { return !dayLoop().choosing; }));
    // A step returns -1 while the chooser waits and 0 once the choice is made.
    EXPECT_EQ(lastStep, 0);
    EXPECT_EQ(getWork(kWorkPlace), 12);
    EXPECT_EQ(getWork(kWorkHour), 8);
    EXPECT_EQ(getWork(kWorkMinute), 30);
    // After a choice no previous place is kept, whereas a scene that ends at 15 leaves 15 there.
    EXPECT_EQ(dayLoop().previousPlace, -1);
    // The chooser is gone and the place chosen faded in, with the new time.
    EXPECT_EQ(msgwin::markerState().placed, 0);
    EXPECT_FALSE(msgwin::listWindow().active);
    EXPECT_EQ(msgwin::listWindow().x, 232);  // the script menus' list style again
    EXPECT_EQ(graphics::effectsState().fadeState, 0);
    EXPECT_EQ(background(), placeBackground(12));
    EXPECT_EQ(dateShown(), dateOfClock());
    // The next cycle plays the place chosen.
    playScene();
    EXPECT_EQ(loadedMessageName(), "SBG_B01A.MSG");
}

TEST_F(DayLoopTest, AMoveByAScenesCostsTimeUnlessThePlacesAreAFreePair) {
    struct Case {
        int from, to, minutes;
        const char* script;
    };
    // Going between 13 and 15 is free in both directions; between 12 and 15 it costs 30 minutes
    // either way. The script named is the default of the place the move starts from, since that is
    // the one that runs.
    const Case cases[] = {
        {13, 15, 0, "SBG_B02A"}, {12, 15, 30, "SBG_B01A"}, {15, 13, 0, "SBG_B03C"}, {15, 12, 30, "SBG_B03C"},
    };
    for (const auto& c : cases) {
        resetDayLoop();
        writeScenes("SCDEF.DAT", {{c.script, "WORK 36 = " + std::to_string(c.to) + "\nEXIT 0"}});
        setWork(kWorkPlace, c.from);
        // Starting on the full hour makes the minute word equal to the cost of the move.
        setClock(5, 8, 0);
        playScene();
        EXPECT_EQ(getWork(kWorkMinute), c.minutes) << c.from << " -> " << c.to;
        EXPECT_EQ(getWork(kWorkPlace), c.to);
    }
}

TEST_F(DayLoopTest, TravelPastMidnightEmptiesTheSeenRecordAndReadsTheNextDay) {
    writeScenes("SC_HIJKL.DAT", {{"SH001", "WORK 36 = 13\nEXIT 0"}});
    writeScenes("SCDEF.DAT", {{"SBG_B02B", "EXIT 0"}});
    writeSchedules({{5, {{12, 23, 0x0701}}}, {6, {}}});
    setWork(kWorkPlace, 12);
    // The schedule entry for hour 23 covers 23:45. The move from 12 to 13 then adds 30 minutes and
    // ends at 00:15 on day 6.
    setClock(5, 23, 45);
    ASSERT_TRUE(stepUntil([] { return dayLoop().secondPhase; }));
    // Looked at while the scheduled scene is still in progress: it is already in the record, so
    // the 0 below comes from the change of day.
    EXPECT_EQ(msgwin::sceneRecord().count, 1);
    ASSERT_TRUE(stepUntil([] { return !dayLoop().secondPhase; }));
    EXPECT_EQ(getWork(kWorkDay), 6);
    EXPECT_EQ(getWork(kWorkHour), 0);
    EXPECT_EQ(getWork(kWorkMinute), 15);
    EXPECT_EQ(msgwin::sceneRecord().count, 0);
    playScene();
    // The default script depends on the time: place 13 gives SBG_B02B at 00:15 but SBG_B02A at
    // 08:00.
    EXPECT_EQ(loadedMessageName(), "SBG_B02B.MSG");
    const auto looked = membersLookedUp();
    EXPECT_NE(std::find(looked.begin(), looked.end(), "DAY06.SCH"), looked.end());
}

TEST_F(DayLoopTest, ASceneSeenAgainTheSameDaySetsTheSeenWord) {
    // The second visit moves the calendar on a day.
    writeScenes("SC_HIJKL.DAT", {{"SH002", "WORK 22 += 1\nIFW 22 != 2 done\nADDDAY 1\ndone: EXIT 0"}});
    writeSchedules({{5, {{12, 8, 0x0702}}}, {6, {{12, 8, 0x0702}}}});
    setWork(kWorkPlace, 12);
    std::vector<int> seen;
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(stepUntil([] { return dayLoop().secondPhase; }));
        // Read before the scene ends, as the word tells the running scene whether it was seen.
        seen.push_back(getWork(kWorkSeen));
        ASSERT_TRUE(stepUntil([] { return !dayLoop().secondPhase; }));
    }
    // Visit 1 finds an empty record. Visit 2 is on the same day, so it reads 1, and its ADDDAY
    // starts day 6. That empties the record, so visit 3 reads 0 again.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
}

TEST_F(DayLoopTest, LoadscOfNumber255PlaysThePlacesDefaultWithoutTheOpening) {
    // The place changes before the chain, so number 255 takes the default of 13, SBG_B02A, and not
    // that of 12.
    writeScenes("SC_HIJKL.DAT", {{"SH003", "WORK 36 = 13\nLOADSC 0x00FF"}});
    writeScenes("SCDEF.DAT", {{"SBG_B02A", "WORK 23 = 7\nEXIT 0"}});
    writeSchedules({{5, {{12, 8, 0x0703}}}});
    setWork(kWorkPlace, 12);
    playScene();
    // The first scene has ended, but the follow-up is only noted here; the next playScene runs it.
    EXPECT_TRUE(dayLoop().followUpPending);
    EXPECT_EQ(getWork(kWorkMinute), 0);  // a chain costs no time, even to another place
    playScene();
    EXPECT_EQ(getWork(23), 7);
    EXPECT_EQ(loadedMessageName(), "SBG_B02A.MSG");
    EXPECT_EQ(getWork(kWorkVariant), -1);
    EXPECT_EQ(getWork(kWorkSeen), 0);
    const auto looked = membersLookedUp();
    // The follow-up belongs to the same cycle, so the opening was looked up once for both scenes.
    EXPECT_EQ(std::count(looked.begin(), looked.end(), "SM000.SCR"), 1);
    // Only the scheduled scene announced its place; the follow-up at 13 did not.
    EXPECT_EQ(messageText(), announcement(12));
}

TEST_F(DayLoopTest, EndingCodesStartTheirSequences) {
    struct Case {
        int code;
        const char* label;
        int mode;
    };
    const Case cases[] = {
        {-4, "男人", ClosingPicture},
        {-3, "工作人员 + 附加", EndingCreditsFinale},
        {-2, "工作人员", EndingCredits},
    };
    for (const auto& c : cases) {
        resetDayLoop();
        setMode(core::Day);
        // Music and sound start off and event mode on, the reverse of what an ending must leave,
        // so each of the three changes is visible.
        sound::soundState().musicFlag = 0;
        sound::soundState().soundFlag = 0;
        setWork(kWorkEventMode, 1);
        writeScenes("SC_M.DAT", {{"SM000", "EXIT " + std::to_string(c.code)}});
        // One call is enough: the opening runs, returns its code and starts the ending within it.
        dayloop();
        EXPECT_EQ(getMode(), c.mode) << c.code;
        EXPECT_EQ(countTraced(script_test::gbk(c.label)), 1) << c.code;
        EXPECT_EQ(sound::soundState().musicFlag, 1);
        EXPECT_EQ(sound::soundState().soundFlag, 1);
        EXPECT_EQ(getWork(kWorkEventMode), 0);
        EXPECT_EQ(dayLoop().lastResult, c.code);
    }
    // The opening scene ended the loop: no scheduled scene was looked up.
    const auto looked = membersLookedUp();
    EXPECT_EQ(std::count(looked.begin(), looked.end(), "DAY05.SCH"), 0);
}

TEST_F(DayLoopTest, ExitMinusOneAsksTheWindowToClose) {
    // Messages left from earlier would be dispatched below and could spoil the count.
    platform::resetMessageQueue();
    writeScenes("SCDEF.DAT", {{"SBG_B03C", "EXIT -1"}});
    playScene();
    // The loop records the script's -1 as -5. A plain -1 is what a step returns while a script is
    // still going on.
    EXPECT_EQ(dayLoop().lastResult, -5);
    EXPECT_EQ(getMode(), Logo);  // no ending
    // Static because the handler captures nothing, and set to 0 apart from that so a repeated run
    // starts afresh.
    static int commands;
    commands = 0;
    platform::WindowHandlers h;
    h.command = [](int id) { commands += id == core::kCmdExit; };
    // The request to close is posted, not carried out at once, so it reaches the handler only when
    // the queue is worked off.
    platform::dispatchPostedMessages(h);
    EXPECT_EQ(commands, 1);
}

TEST_F(DayLoopTest, AfterAFatalErrorTheLoopWaitsForTheExit) {
    // The pack can be opened but has no SM000.MSG, so the very first lookup of the cycle fails.
    writeRawPack("SC_M.DAT", {{"OTHER.MSG", {1}}});
    dayloop();
    EXPECT_EQ(countTraced("File Not Found SM000.MSG"), 1);
    const size_t lines = traceLines().size();
    // Further calls return 0 and add no trace line, so the error is reported once and no scene is
    // tried again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dayloop(), 0);
    EXPECT_EQ(traceLines().size(), lines);
}

}  // namespace
