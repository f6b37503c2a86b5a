// The map markers: placing, the pulse of the picked marker and where it is drawn, what is
// put back under it, and the areas without markers.
#include "msgwin/map_markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/bitmap.h"
#include "msgwin/list_window.h"
#include "msgwin/menus_support.h"
#include "platform/headless/headless.h"

namespace {

using menus_test::screenPixel;

// Three kinds of pixel tell where a checked point came from: the marker picture, the saved screen,
// or the pattern that nobody has drawn over.
constexpr uint16_t kMarker = 0x4210, kSaved = 0x0123;
// Area 0's first place: marker 8 centred at (86 + 32, 70 + 32) half pixels.
constexpr int kX = 118, kY = 102;

class MapMarkersTest : public menus_test::MenuTest {
protected:
    void SetUp() override {
        // The pictures are 32 x 16, but a marker at idle size covers 32 x 32 screen pixels, so
        // each picture row fills two screen rows.
        writePicture("SYSTEM/WAKU08.BMP", 32, 16, std::vector<uint16_t>(32 * 16, kMarker));
        writePicture("SYSTEM/WAKU07.BMP", 32, 16, std::vector<uint16_t>(32 * 16, kMarker));
        auto& saved = graphics::bitmapState().savedScreen;
        std::fill(saved.begin(), saved.end(), kSaved);
        menus_test::paintPattern();
        msgwin::markerclear();
    }
    // The state arrays are indexed by marker number minus 1, so marker 8 is at index 7.
    static int size() { return msgwin::markerState().size[7]; }
};

TEST_F(MapMarkersTest, ThePickedMarkerSwingsBetween19And34) {
    msgwin::markerplace(0, 0);
    // markerpick takes a slot of the current area, not a marker number: slot 0 of area 0 selects
    // marker 8.
    msgwin::markerpick(0);
    // From the idle size 20 the first step gives 21. Size 34 comes at step 14 and 19 at step 29,
    // after which it grows again. The 32 steps cover both turning points and show that neither end
    // value is repeated.
    std::vector<int> expected;
    for (int s = 21; s <= 34; ++s) expected.push_back(s);
    for (int s = 33; s >= 19; --s) expected.push_back(s);
    for (int s = 20; s <= 22; ++s) expected.push_back(s);
    std::vector<int> sizes;
    for (size_t i = 0; i < expected.size(); ++i) {
        msgwin::markerstep(1);
        sizes.push_back(size());
    }
    EXPECT_EQ(sizes, expected);
}

struct PulseFrame {
    int steps;  // frames since the pick
    int size, left, top, side;
};

TEST_F(MapMarkersTest, ThePulsingMarkerIsDrawnZoomedOverTheSavedScreen) {
    msgwin::markerplace(0, 0);
    msgwin::markerpick(0);
    // Zoom 1.1, 2.4 and 0.9 of a 32 x 32 marker, placed at 2 (x - size / 2).
    const PulseFrame frames[] = {
        {1, 21, 216, 184, 35}, {14, 34, 202, 170, 76}, {29, 19, 218, 186, 28}};
    // done runs on across the frames, so the table must be in rising order of steps.
    int done = 0;
    for (const auto& f : frames) {
        for (; done < f.steps; ++done) msgwin::markerstep(1);
        ASSERT_EQ(size(), f.size);
        const int right = f.left + f.side - 1, bottom = f.top + f.side - 1;
        EXPECT_EQ(screenPixel(f.left, f.top), kMarker) << f.size;
        EXPECT_EQ(screenPixel(right, bottom), kMarker) << f.size;
        // Around the marker, within the 76 x 76 square from (2x - 34, 2y - 34): the saved
        // screen; beyond the square the screen is as it was.
        if (right + 1 < 2 * kX + 42) {
            EXPECT_EQ(screenPixel(right + 1, bottom), kSaved) << f.size;
        }
        EXPECT_EQ(screenPixel(2 * kX + 42, 2 * kY), menus_test::patternAt(2 * kX + 42, 2 * kY));
        EXPECT_EQ(screenPixel(2 * kX - 35, 2 * kY), menus_test::patternAt(2 * kX - 35, 2 * kY));
    }
    EXPECT_EQ(platform::headless::invalidations().back(),
              (std::array<int, 4>{2 * kX - 34, 2 * kY - 30, 2 * kX + 38, 2 * kY + 42}));
}

TEST_F(MapMarkersTest, PickingNoneRestoresWhatLayUnderThePulsingMarker) {
    msgwin::markerplace(0, 0);
    msgwin::markerpick(0);
    // Fourteen steps bring the marker to size 34, covering columns 202 to 277 and rows 170 to 245.
    // Point (270, 240) lies in that area but outside the idle marker, which ends at (247, 215).
    for (int i = 0; i < 14; ++i) msgwin::markerstep(1);
    EXPECT_EQ(screenPixel(270, 240), kMarker);
    msgwin::markerpick(-1);
    msgwin::markerstep(1);
    EXPECT_EQ(screenPixel(270, 240), kSaved);
    // The marker stays on the map at its idle size.
    EXPECT_EQ(screenPixel(216, 184), kMarker);
    EXPECT_EQ(screenPixel(247, 215), kMarker);
    EXPECT_EQ(screenPixel(248, 215), kSaved);
}

TEST_F(MapMarkersTest, BeforeAnyMarkerIsPlacedTheStepTouchesNothing) {
    // Both empty states are stepped: the one after a full reset and the one after markerclear.
    msgwin::resetMarkers();
    msgwin::markerstep(1);
    msgwin::markerclear();
    msgwin::markerstep(1);
    for (int y = 0; y < platform::kScreenHeight; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x)
            ASSERT_EQ(screenPixel(x, y), menus_test::patternAt(x, y)) << x << "," << y;
    EXPECT_TRUE(platform::headless::invalidations().empty());
}

TEST_F(MapMarkersTest, OtherPlacedMarkersAreDrawnAtTheirIdleSize) {
    msgwin::markerplace(0, 0);
    msgwin::markerplace(0, 1);  // marker 7 at (50 + 32, 66 + 32)
    msgwin::markerpick(0);
    msgwin::markerstep(1);
    EXPECT_EQ(screenPixel(2 * (82 - 10), 2 * (98 - 10)), kMarker);
    EXPECT_EQ(screenPixel(2 * (82 - 10) + 31, 2 * (98 - 10) + 31), kMarker);
    // An idle marker that is not picked has no restored square around it: the pixel just right of
    // it still shows the pattern, not the saved screen.
    EXPECT_EQ(screenPixel(2 * (82 - 10) + 32, 2 * (98 - 10) + 31),
              menus_test::patternAt(2 * (82 - 10) + 32, 2 * (98 - 10) + 31));
    // shownOrder counts placements from 1, so marker 7, placed second, gets 2.
    EXPECT_EQ(msgwin::markerState().shownOrder[6], 2);
}

TEST_F(MapMarkersTest, AreasSixAndSevenHaveNoMarkers) {
    msgwin::markerplace(0, 0);
    msgwin::markerpick(0);
    for (int area : {6, 7}) {
        for (int slot = 0; slot < msgwin::markerPlaceCount(area); ++slot) {
            msgwin::markerplace(area, slot);
            msgwin::markerpick(slot);
            // The area changes although nothing is placed or picked: the earlier marker stays the
            // only one placed and keeps pulsing. No step runs here, so its size is still the idle
            // one.
            EXPECT_EQ(msgwin::markerState().area, area);
            EXPECT_EQ(msgwin::markerState().placed, 1);
            EXPECT_EQ(msgwin::markerState().pulsing, 7) << area << "/" << slot;
            EXPECT_EQ(size(), msgwin::kMarkerIdleSize);
        }
    }
}

TEST_F(MapMarkersTest, MarkerOneServesTwoPlacesEachWithItsOwnPosition) {
    msgwin::markerplace(3, 1);
    EXPECT_EQ(msgwin::markerState().x[0], 132);
    EXPECT_EQ(msgwin::markerState().y[0], 112);
    // Placing marker 1 again overwrites its position and gives it a new order number, 2; its entry
    // describes the latest placement.
    msgwin::markerplace(4, 4);
    EXPECT_EQ(msgwin::markerState().x[0], 136);
    EXPECT_EQ(msgwin::markerState().y[0], 104);
    EXPECT_EQ(msgwin::markerState().shownOrder[0], 2);
}

TEST_F(MapMarkersTest, PlacesOutsideTheTableAreRefused) {
    msgwin::markerplace(0, 0);
    msgwin::markerpick(0);
    // before is a copy, whereas after refers to the live state; with a reference here the
    // comparisons would hold whatever the calls changed.
    const auto before = msgwin::markerState();
    msgwin::markerplace(0, 7);
    msgwin::markerplace(8, 0);
    msgwin::markerplace(-1, 0);
    msgwin::markerpick(12);
    const auto& after = msgwin::markerState();
    EXPECT_EQ(after.placed, before.placed);
    EXPECT_EQ(after.area, 0);
    EXPECT_EQ(after.shownOrder, before.shownOrder);
    EXPECT_EQ(after.pulsing, 7);
    // The whole trace is compared, so the accepted place and pick at the start must write no line.
    EXPECT_EQ(traceLines(),
              (std::vector<std::string>{"markerplace(0,7): no such place on the area maps",
                                        "markerplace(8,0): no such place on the area maps",
                                        "markerplace(-1,0): no such place on the area maps",
                                        "markerpick(12): area 0 has no such place"}));
}

}  // namespace
