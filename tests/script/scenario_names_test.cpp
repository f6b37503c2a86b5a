// Member names of the scenario packs: the pack of each letter, the place default scripts by
// day and night, the variant order and the names that do not fit a member.
#include "script/scenario_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace script;

// Letters 7 to 11 share one pack, so the thirteen entries hold only nine different names.
TEST(ScenarioNames, PackOfEachLetter) {
    const char* expected[] = {"AA:SC_A.DAT", "AA:SC_B.DAT", "AA:SC_C.DAT", "AA:SC_D.DAT",
                              "AA:SC_E.DAT", "AA:SC_F.DAT", "AA:SC_G.DAT", "AA:SC_HIJKL.DAT",
                              "AA:SC_HIJKL.DAT", "AA:SC_HIJKL.DAT", "AA:SC_HIJKL.DAT",
                              "AA:SC_HIJKL.DAT", "AA:SC_M.DAT"};
    // The bound comes from the code under test, so the table above must keep one entry for each
    // letter if kLetterCount changes.
    for (int letter = 0; letter < kLetterCount; ++letter)
        EXPECT_STREQ(scenarioPack(letter), expected[letter]) << letter;
    for (int letter : {-1, 13, 25, 255}) EXPECT_EQ(scenarioPack(letter), nullptr) << letter;
}

// A place with the same name in both columns has one script for the whole day. Place 0 goes from
// SBG_A00A to SBG_A00B at night, while place 1 keeps SBG_A01C.
TEST(ScenarioNames, PlaceScriptsByDayAndNight) {
    const struct {
        int place;
        const char* day;
        const char* night;
    } cases[] = {
        {0, "SBG_A00A", "SBG_A00B"},  {1, "SBG_A01C", "SBG_A01C"},  {7, "SBG_A06C", "SBG_A06C"},
        {8, "SBG_A07A", "SBG_A07B"},  {15, "SBG_B03C", "SBG_B03C"}, {18, "SBG_C02A", "SBG_C02B"},
        {19, "SBG_C02C", "SBG_C02C"}, {33, "SBG_E06A", "SBG_E06B"}, {34, "SBG_E06C", "SBG_E06C"},
        {44, "SBG_G02A", "SBG_G02B"}, {45, "SBG_H00A", "SBG_H00B"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(placeScriptName(c.place, false), c.day) << c.place;
        EXPECT_STREQ(placeScriptName(c.place, true), c.night) << c.place;
    }
    // These places have no default script. The member name built on top of the lookup must then be
    // nullopt, not a bare ".MSG".
    for (int place : {-1, 46, 49, 50}) {
        EXPECT_EQ(placeScriptName(place, false), nullptr) << place;
        EXPECT_EQ(placeMessageMember(place, true), std::nullopt) << place;
    }
    EXPECT_EQ(placeMessageMember(45, true), "SBG_H00B.MSG");
}

TEST(ScenarioNames, NightRunsFromSevenInTheEveningToSixInTheMorning) {
    for (int hour : {6, 12, 18}) EXPECT_FALSE(nightHour(hour)) << hour;
    // Hours outside the clock count as night too: -1 and 24 both fall outside 6 to 18.
    for (int hour : {19, 23, 0, 5, -1, 24}) EXPECT_TRUE(nightHour(hour)) << hour;
}

// The order string lists the variants to try, best first. Level 6 gives "CA", so C is tried and A
// is the fallback; from level 11 on D comes before both.
TEST(ScenarioNames, VariantsByLevel) {
    const struct {
        int level;
        const char* order;
    } cases[] = {{-1, "A"}, {0, "A"}, {5, "A"}, {6, "CA"}, {10, "CA"}, {11, "DCA"}, {100, "DCA"}};
    for (const auto& c : cases) EXPECT_EQ(variantOrder(c.level), c.order) << c.level;
    // The fallback needs a level of exactly 0, so -1 does not qualify, and number 81 is exempt
    // even at level 0.
    EXPECT_TRUE(levelZeroFallback(0, 14));
    EXPECT_FALSE(levelZeroFallback(0, 81));
    EXPECT_FALSE(levelZeroFallback(1, 14));
    EXPECT_FALSE(levelZeroFallback(-1, 14));
}

// The letter is an offset from 'A' and the number is padded to three digits: letter 2, number 14
// and variant C give SC014C.MSG. Special scenarios carry no variant letter, as in SJ003.MSG.
TEST(ScenarioNames, MemberNamesFitTwelveCharactersOrAreNone) {
    const struct {
        const char* what;
        std::optional<std::string> name, expected;
    } cases[] = {
        {"day 5", scheduleMember(5), "DAY05.SCH"},
        {"day 12", scheduleMember(12), "DAY12.SCH"},
        {"day 123", scheduleMember(123), "DAY123.SCH"},
        {"day -1", scheduleMember(-1), std::nullopt},
        {"C 14 variant C", characterMessageMember(2, 14, 'C'), "SC014C.MSG"},
        {"A 3 variant D", characterMessageMember(0, 3, 'D'), "SA003D.MSG"},
        {"a number a script set negative", characterMessageMember(0, -1, 'A'), std::nullopt},
        {"fallback of G", fallbackMessageMember(6), "SG000A.MSG"},
        {"J 3", specialMessageMember(9, 3), "SJ003.MSG"},
        {"M 0", specialMessageMember(12, 0), "SM000.MSG"},
        {"a letter past M", specialMessageMember(13, 0), std::nullopt},
        {"a negative letter", fallbackMessageMember(-1), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected) << c.what;
    // Only the extension changes, which keeps a scene's message and script members a pair.
    EXPECT_EQ(scriptMemberOf("SJ003.MSG"), "SJ003.SCR");
    EXPECT_EQ(scriptMemberOf("SBG_A00A.MSG"), "SBG_A00A.SCR");
}

}  // namespace
