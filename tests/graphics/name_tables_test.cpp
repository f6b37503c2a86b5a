// The display commands' name tables: entries by number, the rules that tie the tables
// together, the bounded lookups and the closing lines' layout.
#include "graphics/name_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/host/gbk_text.h"

namespace {

using namespace graphics;

// The tables' lookups share one signature, a number in and a name out, so a plain function pointer
// lets one list of cases mix them.
struct Entry {
    std::string_view (*lookup)(int);
    int n;
    std::string_view expected;
};

TEST(NameTables, EntriesByNumber) {
    // The numbers sit where one letter group gives way to the next: cgKey 9 is the last CH_A key
    // and 10 the first CH_B key. A row lost or added earlier in a table shifts what follows, and
    // the next boundary entry fails.
    const Entry cases[] = {
        {cgKey, 0, "CH_A000.GNA"},       {cgKey, 9, "CH_A201.GNA"},
        {cgKey, 10, "CH_B000.GNA"},      {cgKey, 69, "CH_G201.GNA"},
        {cgKey, 70, "CH_H000.GNA"},      {cgKey, 74, "CH_I000.GNA"},
        {cgKey, 78, "CH_I103.GNA"},      {cgKey, 79, "CH_J000.GNA"},
        {cgKey, 83, "CH_K000.GNA"},      {cgKey, 87, "CH_L000.GNA"},
        {cgKey, 91, "CH_L103.GNA"},      {cgKey, 92, "CH_M000.GNA"},
        {cgKey, 102, "CH_M010.GNA"},     {dayBgKey, 0, "BG_A00A.GNA"},
        {dayBgKey, 7, "BG_A06C.GNA"},    {dayBgKey, 45, "BG_H00A.GNA"},
        {dayBgKey, 48, "BG_I02C.GNA"},   {dayBgKey, 50, "BG_BLCK.GNA"},
        {nightBgKey, 0, "BG_A00B.GNA"},  {nightBgKey, 45, "BG_H00B.GNA"},
        {nightBgKey, 48, "BG_I02C.GNA"}, {nightBgKey, 50, "BG_BLCK.GNA"},
        {areaName, 0, "MAP_T1X.BMP"},    {areaName, 5, "MAP_T0X.BMP"},
        {areaName, 6, "BG_I00AS.BMP"},   {areaName, 7, "BG_H00AS.BMP"},
        {areaName, 8, "MAP_XX.BMP"},     {eventKey, 0, "EA1_06A"},
        {eventKey, 19, "EA1_21"},        {eventKey, 20, "EB1_06"},
        {eventKey, 36, "EC1_06A"},       {eventKey, 56, "ED1_06"},
        {eventKey, 78, "EE1_06"},        {eventKey, 99, "EF1_06A"},
        {eventKey, 127, "EF1_20B"},      {eventKey, 128, "EG1_06A"},
        {eventKey, 155, "EH1_03"},       {eventKey, 168, "EL1_03B"},
        {eventKey, 169, "EM1_00A"},      {eventKey, 185, "ETC_00"},
        {eventKey, 195, "EJ0_03B"},      {eventKey, 196, "E_BLACK"},
        {weekdayName, 0, "星期一"},      {weekdayName, 6, "星期日"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lookup(c.n), c.expected) << c.expected;
}

TEST(NameTables, NumbersOutsideATableGiveAnEmptyName) {
    // Upper numbers such as 103, 51, 9, 197, 7 and 11 equal the tables' counts, so a bound written
    // with <= instead of < fails here. The value 1 << 30 stands for numbers far beyond any table.
    const Entry cases[] = {
        {cgKey, -1, ""},      {cgKey, 103, ""},     {dayBgKey, -1, ""},    {dayBgKey, 51, ""},
        {nightBgKey, 51, ""}, {areaName, 9, ""},    {areaName, -7, ""},    {eventKey, 197, ""},
        {eventKey, -1, ""},   {weekdayName, 7, ""}, {closingLine, 11, ""}, {closingLine, -1, ""},
        {cgKey, 1 << 30, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lookup(c.n), "") << c.n;
}

TEST(NameTables, NightKeysAreTheDayKeysWithTheirNightPicture) {
    for (int n = 0; n < kBackgroundCount; ++n) {
        std::string day(dayBgKey(n));
        // The size must hold before the next steps: day[6] needs seven characters, and substr
        // throws when its start lies past the end.
        ASSERT_EQ(day.size(), 11u) << day;
        ASSERT_EQ(day.substr(7), ".GNA") << day;
        // The seventh character tells day from night. BG_A00A.GNA becomes BG_A00B.GNA, while
        // BG_I02C.GNA and BG_BLCK.GNA have no A there and must be the same in both tables.
        if (day[6] == 'A') day[6] = 'B';
        EXPECT_EQ(nightBgKey(n), day) << n;
    }
}

// Layer names are the key's first seven characters and a five-character suffix; with the
// area names they must fit the 15 characters of a layer's name buffer.
TEST(NameTables, KeysHaveTheirFixedShape) {
    for (int n = 0; n < kCharacterPictureCount; ++n) {
        const auto key = cgKey(n);
        // An assertion rather than an expectation, because key[3] and substr(7) below would be out
        // of range on an empty or short key.
        ASSERT_EQ(key.size(), 11u) << n;
        EXPECT_EQ(key.substr(0, 3), "CH_") << n;
        EXPECT_TRUE(key[3] >= 'A' && key[3] <= 'M') << key;
        EXPECT_EQ(key.substr(7), ".GNA") << key;
    }
    for (int n = 0; n < kBackgroundCount; ++n) {
        EXPECT_EQ(dayBgKey(n).substr(0, 3), "BG_") << n;
        // The dot at index 7 leaves a seven-character stem, which is the part that the picture
        // names are built from.
        EXPECT_EQ(dayBgKey(n).find('.'), 7u) << n;
    }
    for (int n = 0; n < kAreaCount; ++n) EXPECT_LE(areaName(n).size(), 12u) << n;
    for (auto name : {kArea6Day, kArea6Night, kArea7Day, kArea7Night}) EXPECT_LE(name.size(), 12u);
    for (int n = 0; n < kEventPictureCount; ++n) {
        EXPECT_FALSE(eventKey(n).empty()) << n;
        // Event keys carry no extension. Seven characters plus a five-character suffix give at
        // most 12, which is also the limit for the area names above.
        EXPECT_LE(eventKey(n).size(), 7u) << n;
        EXPECT_EQ(eventKey(n).find('.'), std::string_view::npos) << n;
    }
}

TEST(NameTables, TablesEndWithTheEmptyEntry) {
    EXPECT_EQ(kCgKeys.back(), "");
    EXPECT_EQ(kEventKeys.back(), "");
    // Leaving out the closing entry and comparing with the count proves two things at once: the
    // array is exactly one longer than the count, and no character key occurs twice. The set
    // compares characters, not addresses.
    std::set<std::string_view> distinct(kCgKeys.begin(), kCgKeys.end() - 1);
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kCharacterPictureCount));
}

TEST(NameTables, EventPicturesThatServeUnderTwoNumbers) {
    // The whole set of pairs is compared, so a new duplicate fails as surely as a lost one. With b
    // starting at a + 1 a pair is found once, lower number first.
    std::set<std::pair<int, int>> repeated;
    for (int a = 0; a < kEventPictureCount; ++a)
        for (int b = a + 1; b < kEventPictureCount; ++b)
            if (eventKey(a) == eventKey(b)) repeated.insert({a, b});
    EXPECT_EQ(repeated, (std::set<std::pair<int, int>>{{101, 103}, {102, 104}, {193, 194}}));
}

TEST(NameTables, FindingACharacterKeyByName) {
    // The search is exact and minds the case. The empty name must give -1 although the table
    // closes with an empty entry, so the search has to stop before index 103.
    const std::pair<std::string_view, int> cases[] = {
        {"CH_A000.GNA", 0},  {"CH_M003.GNA", 95}, {"CH_M010.GNA", 102},
        {"CH_M011.GNA", -1}, {"ch_m003.gna", -1}, {"", -1},
    };
    for (const auto& [name, index] : cases) EXPECT_EQ(findCgKey(name), index) << name;
}

// The message window shows three lines of 32 half-width columns and steps through a text
// two bytes at a time.
TEST(NameTables, ClosingLinesFitTheMessageWindow) {
    for (int n = 0; n < kClosingLineCount; ++n) {
        const auto gbk = platform::utf8ToGbk(closingLine(n));
        ASSERT_TRUE(gbk) << n;
        int lines = 1;
        size_t lineBytes = 0;
        for (size_t i = 0; i < gbk->size(); i += 2) {
            // A text with an odd number of bytes stops here, before the second byte of the last
            // pair is read.
            ASSERT_LT(i + 1, gbk->size()) << n;
            const auto lead = static_cast<unsigned char>((*gbk)[i]);
            // A line break is two newlines, so that the two-byte steps stay aligned. The pair
            // counts as one break, not two.
            if (lead == '\n') {
                EXPECT_EQ((*gbk)[i + 1], '\n') << n;
                ++lines;
                lineBytes = 0;
                continue;
            }
            // Any other pair must begin with a GBK lead byte, which rules out ASCII letters,
            // digits and spaces. A line therefore holds at most 16 full-width characters.
            EXPECT_TRUE(platform::isGbkLeadByte(lead)) << n << " at " << i;
            lineBytes += 2;
            EXPECT_LE(lineBytes, 32u) << n;
        }
        EXPECT_LE(lines, 3) << n;
        // After the loop lineBytes belongs to the last line, so this refuses an empty text and one
        // that ends in a line break.
        EXPECT_GT(lineBytes, 0u) << n;
    }
}

}  // namespace
