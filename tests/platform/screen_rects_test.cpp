// Window and bitmap rectangles: the row flip between the two spaces, at its edges.
#include "platform/screen_rects.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ScreenRects, ARectangleKeepsItsPixelsInTheOtherSpace) {
    // Window rows count from the top and bitmap rows from the bottom, so y turns into 480 - y -
    // height while x and the size stay. For the message window that is 480 - 348 - 126 = 6. Parts
    // off the screen are not clipped: y = -20 with height 30 gives 470.
    struct Case {
        const char* name;
        WindowRect window;
        BitmapRect bitmap;
    } cases[] = {
        {"full screen", {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"window row 0 is bitmap row 479", {0, 0, 640, 1}, {0, 479, 640, 1}},
        {"window row 479 is bitmap row 0", {10, 479, 5, 1}, {10, 0, 5, 1}},
        {"the message window", WindowRect::edges(24, 348, 612, 474), {24, 6, 588, 126}},
        {"the wait icon", WindowRect::edges(564, 424, 596, 456), {564, 24, 32, 32}},
        {"empty at the top", {7, 0, 0, 0}, {7, 480, 0, 0}},
        {"empty at the bottom", {7, 480, 3, 0}, {7, 0, 3, 0}},
        {"partly above the screen", {0, -20, 40, 30}, {0, 470, 40, 30}},
        {"partly below the screen", {0, 470, 40, 30}, {0, -20, 40, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toBitmap(c.window), c.bitmap);
        // The flip is its own inverse, so each case is checked in both directions.
        EXPECT_EQ(toWindow(c.bitmap), c.window);
    }
}

TEST(ScreenRects, EveryWindowRowHasTheBitmapRowShownThere) {
    for (int row = 0; row < kScreenHeight; ++row) {
        // A rectangle one row high must agree with the single-row function, which is 479 - row.
        const BitmapRect line = toBitmap({0, row, kScreenWidth, 1});
        ASSERT_EQ(line.y, bitmapRow(row));
        ASSERT_EQ(bitmapRow(bitmapRow(row)), row);
    }
    EXPECT_EQ(bitmapRow(0), 479);
    EXPECT_EQ(bitmapRow(479), 0);
}

TEST(ScreenRects, EdgesExcludeTheRightColumnAndTheBottomRow) {
    // Width and height are plain differences, 30 - 10 and 25 - 20, so the last pixel inside is
    // (29, 24).
    const WindowRect r = WindowRect::edges(10, 20, 30, 25);
    EXPECT_EQ(r, (WindowRect{10, 20, 20, 5}));
    EXPECT_EQ(r.right(), 30);
    EXPECT_EQ(r.bottom(), 25);
    EXPECT_TRUE(r.contains(10, 20));
    EXPECT_TRUE(r.contains(29, 24));
    EXPECT_FALSE(r.contains(30, 24));
    EXPECT_FALSE(r.contains(29, 25));
    EXPECT_FALSE(r.contains(9, 20));
    // Equal left and right edges leave no columns, so even the corner is outside.
    EXPECT_FALSE(WindowRect::edges(5, 5, 5, 9).contains(5, 5));
}

}  // namespace
}  // namespace platform
