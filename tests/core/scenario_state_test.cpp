// The scenario state: resets, the clock advance, the character level and bounded access.
#include "core/scenario_state.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/state_registry.h"
#include "trace_capture.h"

namespace {

using core::scenario;

// Checks the scenario tables by writing to them directly or through the core functions and
// comparing the words afterwards. The tables are shared by the whole program, so the fixture
// resets the game before each test and no test depends on what an earlier one left. Tests that
// loop over a table of cases get that reset only once, and must set or compare the state
// themselves. Out-of-range access is checked twice over, by the value returned and by the trace
// line it leaves.
class ScenarioState : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetGame();
    }
};

// The flag and the two words set first are leftovers of an earlier game that the reset has to
// clear.
TEST_F(ScenarioState, NewGameResetSetsTheStartingDay) {
    scenario().flags[511] = 1;
    scenario().work[0] = 9;
    scenario().work[47] = 3;
    core::newGameReset();
    // Restarting the generator repeats the draw made by the reset, so the test can work out the
    // guide in word 40 for itself.
    core::resetGameRandom();
    const int guide = core::gameRandom() % 7;
    // The array starts as all zeros, so comparing it whole also proves that words 0 and 47 were
    // cleared and that no unlisted word was touched.
    std::array<int16_t, core::kWorkCount> expected{};
    expected[32] = 8, expected[33] = 5, expected[34] = 8, expected[36] = 15, expected[44] = 1;
    expected[40] = int16_t(guide);
    EXPECT_EQ(scenario().work, expected);
    EXPECT_EQ(scenario().flags, (std::array<uint8_t, core::kFlagCount>{}));
    // The first draw from state 1 is 41; 41 mod 7 = 6.
    EXPECT_EQ(guide, 6);
}

// Lasting and local values are set side by side, then only the local ones may change.
TEST_F(ScenarioState, LocalResetKeepsTheLastingState) {
    core::setFlag(3, 1);
    core::setWork(10, 77);
    core::setLocalFlag(15, 5);
    core::setLocalWork(0, -9);
    core::setWork(core::kWorkLastCharacter, 12);
    core::resetLocalState();
    EXPECT_EQ(core::getFlag(3), 1);
    EXPECT_EQ(core::getWork(10), 77);
    EXPECT_EQ(scenario().localFlags, (std::array<uint8_t, 16>{}));
    EXPECT_EQ(scenario().localWork, (std::array<int16_t, 16>{}));
    // This one word of the lasting table is reset too, and to -1 instead of 0.
    EXPECT_EQ(core::getWork(38), -1);
}

// Any value other than zero is stored as 1, negative ones included: 7 and -1 both become 1.
TEST_F(ScenarioState, FlagsHoldOnlyZeroOrOne) {
    core::setFlag(300, 7);
    core::setLocalFlag(2, -1);
    EXPECT_EQ(scenario().flags[300], 1);
    EXPECT_EQ(scenario().localFlags[2], 1);
    core::setFlag(300, 0);
    EXPECT_EQ(core::getFlag(300), 0);
}

TEST_F(ScenarioState, NumbersOutsideTheTablesNeverReachThem) {
    // A full copy, not a reference, so that later writes cannot alter what the tables are compared
    // with.
    const auto before = scenario();
    struct Case {
        const char* name;
        int n;
        void (*write)(int, int);
        int (*read)(int);
        const char* readTrace;
    };
    // The word getters are wrapped in lambdas that convert to int, because the table's function
    // pointer has to match the return type exactly; the flag getters fit as they are.
    const Case cases[] = {
        {"work 64", 64, core::setWork, [](int n) { return int(core::getWork(n)); },
         "work word 64 is outside W0-W63: read as 0"},
        {"work -1", -1, core::setWork, [](int n) { return int(core::getWork(n)); },
         "work word -1 is outside W0-W63: read as 0"},
        {"flag 512", 512, core::setFlag, core::getFlag, "flag 512 is outside 0-511: read as 0"},
        {"local work 16", 16, core::setLocalWork, [](int n) { return int(core::getLocalWork(n)); },
         "local work word 16 is outside 0-15: read as 0"},
        {"local flag -5", -5, core::setLocalFlag, core::getLocalFlag,
         "local flag -5 is outside 0-15: read as 0"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a message from an earlier case from satisfying this
        // one.
        testing_support::TraceCapture trace;
        c.write(c.n, 123);
        EXPECT_EQ(c.read(c.n), 0) << c.name;
        EXPECT_TRUE(trace.contains("write ignored")) << c.name;
        EXPECT_TRUE(trace.contains(c.readTrace)) << c.name;
    }
    // Compared after all the writes of 123, so a write that landed in any of the four tables would
    // show.
    EXPECT_EQ(scenario().flags, before.flags);
    EXPECT_EQ(scenario().work, before.work);
    EXPECT_EQ(scenario().localFlags, before.localFlags);
    EXPECT_EQ(scenario().localWork, before.localWork);
}

// Minutes carry into hours first, then hours into days. From 23:45, 30 minutes more make 75, which
// leaves 15 and carries 1; hour 24 then becomes 0 and day 5 becomes 6. In the wrapping case, 174
// hours leave 6 and carry 7 days, from day 5 to 12. Only upward carries happen, so negative
// results stay in their word.
TEST_F(ScenarioState, AdvanceClockCarriesIntoHourAndDay) {
    const struct {
        const char* name;
        int day, hour, minute, addHours, addMinutes;
        int expectedDay, expectedHour, expectedMinute;
    } cases[] = {
        {"30 minutes at 23:45", 5, 23, 45, 0, 30, 6, 0, 15},
        {"25 hours at 10:00", 5, 10, 0, 25, 0, 6, 11, 0},
        {"nothing to carry", 5, 8, 0, 0, 30, 5, 8, 30},
        {"a full day in minutes", 5, 8, 0, 0, 1440, 6, 8, 0},
        {"negative minutes borrow nothing", 5, 8, 10, 0, -30, 5, 8, -20},
        {"negative hours count down", 5, 1, 0, -3, 0, 5, -2, 0},
        // 600 hours are 36000 minutes; with the 40000 already there the minute word wraps
        // to 10464 (174 hours 24 minutes), as the game's 16-bit words do.
        {"minute word wraps", 5, 0, 40000, 600, 0, 12, 6, 24},
        {"day word wraps", 32767, 23, 0, 1, 0, -32768, 0, 0},
    };
    for (const auto& c : cases) {
        auto& w = scenario().work;
        // All four words are set for every case, since the previous case left its own result in
        // them.
        w[32] = 8, w[33] = int16_t(c.day), w[34] = int16_t(c.hour), w[35] = int16_t(c.minute);
        core::advanceClock(c.addHours, c.addMinutes);
        EXPECT_EQ(w[33], c.expectedDay) << c.name;
        EXPECT_EQ(w[34], c.expectedHour) << c.name;
        EXPECT_EQ(w[35], c.expectedMinute) << c.name;
        // Word 32 has to stay 8 even when the day word wraps: a day carry goes no further.
        EXPECT_EQ(w[32], 8) << c.name;
    }
}

TEST_F(ScenarioState, CharacterLevelIsTheWordAfterTheLetter) {
    // Letters 0 to 6 take words 1 to 7, filled here with 10 to 16.
    for (int letter = 0; letter < 7; ++letter) scenario().work[letter + 1] = int16_t(10 + letter);
    // The words on either side of the range get values of their own, so reading one step too far
    // would return 99 or 98 instead of the expected 0.
    scenario().work[8] = 99;
    scenario().work[0] = 98;
    EXPECT_EQ(core::characterLevel(0), 10);
    EXPECT_EQ(core::characterLevel(6), 16);
    testing_support::TraceCapture trace;
    EXPECT_EQ(core::characterLevel(7), 0);
    EXPECT_EQ(core::characterLevel(-1), 0);
    EXPECT_TRUE(trace.contains("letter 7"));
}

}  // namespace
