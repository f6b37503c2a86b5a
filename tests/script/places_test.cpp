// The place data: opening hours, free moves, names, areas, the selectable table, and the
// map markers of each area's places.
#include "script/places.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/scenario_state.h"
#include "msgwin/map_markers.h"

namespace {

using namespace core;
using namespace script;

// Checks the place functions directly, without running a script: opening by hour, the cost of a
// move, names and areas, the selectable table and the marker entries. The opening test takes its
// hour from the scenario's work words, and the table and flags outlive a single test, so each test
// first sets the state it depends on. The last test holds the marker entries against the area
// lists, since both are indexed by the same menu slot.
TEST(Places, OpenTestLooksAtTheHourOnly) {
    struct Case {
        int place, hour, open;
    };
    // Many cases sit on either side of a change. Place 19 is open across midnight: yes at 17, 0
    // and 5, no at 16 and 6. Places 37 and 38 close for hour 13 between open hours.
    const Case cases[] = {
        {1, 20, 1},  {1, 21, 0},  {1, 7, 1},   {1, 6, 0},   {19, 5, 1},  {19, 6, 0},
        {19, 17, 1}, {19, 16, 0}, {19, 0, 1},  {37, 13, 0}, {38, 13, 0}, {37, 12, 1},
        {38, 14, 1}, {37, 19, 0}, {25, 3, 1},  {25, 4, 0},  {25, 13, 1}, {17, 23, 1},
        {17, 0, 0},  {27, 22, 1}, {27, 23, 0}, {34, 10, 0}, {34, 21, 1}, {15, 3, 1},
        {46, 12, 0}, {49, 0, 0},  {14, 9, 1},  {40, 8, 0},  {7, 18, 1},  {11, 19, 0},
    };
    for (const auto& c : cases) {
        scenario().work[kWorkHour] = int16_t(c.hour);
        EXPECT_EQ(placeOpen(c.place), c.open) << "place " << c.place << " hour " << c.hour;
    }
}

TEST(Places, OpenTestOutsideTheTablesIsClosed) {
    // A valid hour, so the closed answers can only come from the place number.
    scenario().work[kWorkHour] = 12;
    for (int place : {-1, 50, 51, 1000}) EXPECT_EQ(placeOpen(place), 0) << place;
    // An hour word a script has set out of range still lands on a slot.
    scenario().work[kWorkHour] = -30;  // folds to slot 12, hour 18
    // Slot 0 is hour 6: -30 - 6 = -36, and adding 48 gives slot 12.
    EXPECT_EQ(placeOpen(37), 1);
    // Still fits the 16-bit word. 32000 - 6 = 31994 leaves 2 when divided by 24, which is slot 2,
    // hour 8.
    scenario().work[kWorkHour] = 32000;
    EXPECT_EQ(placeOpen(0), 1);
}

TEST(Places, FreeMovesGoBothWays) {
    struct Case {
        int from, to, costs;
    };
    // Free pairs are listed in both directions. Starting from no place (-1) costs time, and so
    // does staying put, as 13 to 13 shows.
    const Case cases[] = {{15, 13, 0}, {13, 15, 0}, {6, 7, 0},   {7, 6, 0},   {41, 42, 0},
                          {37, 36, 0}, {-1, 13, 1}, {12, 13, 1}, {13, 13, 1}, {7, 11, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(moveCostsTime(c.from, c.to), c.costs) << c.from << " -> " << c.to;
}

TEST(Places, NamesAndAreas) {
    EXPECT_STREQ(placeLongNameUtf8(0), "清华女子学校");
    EXPECT_STREQ(placeLongNameUtf8(50), "返回地图");
    EXPECT_STREQ(placeLongNameUtf8(4), "电影街");
    EXPECT_STREQ(placeShortNameUtf8(4), "电影院");
    EXPECT_STREQ(placeShortNameUtf8(18), "Think1215");
    EXPECT_STREQ(placeShortNameUtf8(5), placeLongNameUtf8(5));
    EXPECT_EQ(placeLongNameUtf8(51), nullptr);
    EXPECT_EQ(placeShortNameUtf8(-1), nullptr);
    EXPECT_STREQ(areaNameUtf8(7), "贝鲁桥");
    EXPECT_EQ(areaNameUtf8(8), nullptr);
    const auto area4 = areaPlaces(4);
    // The position in this list is the menu slot: place 30 is slot 2, whether or not it is
    // selectable.
    EXPECT_EQ(std::vector<int>(area4.begin(), area4.end()),
              (std::vector<int>{26, 28, 30, 31, 33, 50}));
    for (int area = 0; area < kAreaCount; ++area) EXPECT_EQ(areaPlaces(area).back(), kMapPlace);
    EXPECT_TRUE(areaPlaces(8).empty());
}

TEST(Places, NamesInGbk) {
    EXPECT_EQ(placeLongName(1), "\xD0\xFE\xB9\xD8");                    // 玄关
    EXPECT_EQ(placeShortName(50), "\xB7\xB5\xBB\xD8\xB5\xD8\xCD\xBC");  // 返回地图
    EXPECT_EQ(placeShortName(18), "Think1215");
    EXPECT_EQ(areaName(7), "\xB1\xB4\xC2\xB3\xC7\xC5");  // 贝鲁桥
    for (int place = 0; place <= kMapPlace; ++place) {
        EXPECT_FALSE(placeLongName(place).empty()) << place;
        // A Chinese character takes two bytes in GBK, so 31 bytes hold at most 15 of them.
        EXPECT_LE(placeShortName(place).size(), 31u) << place;  // fits a menu slot
    }
    // Out of range, the GBK functions answer an empty text where the UTF-8 ones answer a null
    // pointer.
    EXPECT_TRUE(placeLongName(51).empty());
    EXPECT_TRUE(areaName(-1).empty());
}

TEST(Places, SelectableTableAndFlag300) {
    resetPlaceTable();
    scenario().flags.fill(0);
    for (int place : {17, 30, 32, 48, 49}) EXPECT_EQ(placeSelectable(place), 0) << place;
    for (int place : {0, 16, 31, 47}) EXPECT_EQ(placeSelectable(place), 1) << place;
    EXPECT_EQ(placeSelectable(kMapPlace), 1);
    EXPECT_EQ(placeSelectable(-1), 0);
    // With the flag at 0 this call leaves the place closed.
    openPlace30IfFlagged();
    EXPECT_EQ(placeSelectable(30), 0);
    scenario().flags[kFlagPlace30Open] = 1;
    openPlace30IfFlagged();
    EXPECT_EQ(placeSelectable(30), 1);
    // The reset closes place 30 although its flag is still 1, so openPlace30IfFlagged() has to run
    // again after each reset.
    resetPlaceTable();
    EXPECT_EQ(placeSelectable(30), 0);
}

TEST(MarkerPlacesTest, EveryAreaHasAMarkerEntryForEachPlaceOfItsMenu) {
    for (int area = 0; area < script::kAreaCount; ++area) {
        const auto places = script::areaPlaces(area);
        // Must hold before the loop, which uses marker slots to index the place list.
        ASSERT_EQ(msgwin::markerPlaceCount(area), static_cast<int>(places.size())) << area;
        for (int slot = 0; slot < msgwin::markerPlaceCount(area); ++slot) {
            // Only the map place, the return item, has no marker.
            const bool isMapPlace = places[slot] == script::kMapPlace;
            const bool hasMarker = msgwin::markerPlaceAt(area, slot)->marker != msgwin::kNoMarker;
            // Below area 6 exactly one of the two must be true. Areas 6 and 7 pass either way, so
            // for them only the count is checked.
            EXPECT_TRUE(area >= 6 || hasMarker != isMapPlace) << area << "/" << slot;
        }
    }
}

}  // namespace
