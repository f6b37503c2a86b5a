// Window scale, picture placement and pointer mapping of the real backend.
#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace platform::geometry {
namespace {

// A window at scale s is 640s wide and (480 + 20) s high inside its frame.
TEST(WindowGeometry, ScaleIsTheLargestWhoseFramedWindowFitsTheUsableArea) {
    // The frame counts on both axes. With the titled borders, scale 2 takes 1282 x 1030 and fits
    // 1920 x 1050, while scale 3 would already need 1922 columns.
    const Borders none{}, titled{29, 1, 1, 1}, thick{40, 10, 10, 10};
    const struct {
        WindowRect usable;
        Borders borders;
        // A request of 0 takes the largest scale that fits; another value is an upper limit, so 3
        // comes down to 2 where only 2 fits. The result is at least 1, even for an empty area.
        int requested, scale;
    } cases[] = {
        {{0, 0, 0, 0}, none, 0, 1},
        {{0, 0, 640, 500}, none, 0, 1},
        {{0, 0, 1280, 1000}, none, 0, 2},
        {{0, 0, 1280, 1000}, titled, 0, 1},  // the frame does not fit beside the picture
        // 1280 x 1024 with a 24-pixel panel: scale 2 needs 1029 rows with its title bar.
        {{0, 24, 1280, 1000}, titled, 2, 1},
        {{0, 0, 1920, 1050}, titled, 0, 2},
        {{0, 0, 1920, 1050}, titled, 3, 2},
        {{0, 0, 1920, 1050}, titled, 1, 1},  // a smaller scale asked for stays
        {{0, 0, 2560, 1410}, thick, 0, 2},
        {{0, 0, 2580, 2050}, thick, 0, 4},
        {{0, 0, 3840, 2100}, titled, 0, 4},
        {{0, 0, 3840, 2100}, titled, 4, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseScale(c.requested, c.usable, c.borders, 20), c.scale)
            << c.usable.w << "x" << c.usable.h << " asked " << c.requested;
}

// The picture is 4:3 and is placed relative to the area's own corner. For 1920 x 1060 at row 20,
// the width is 1060 * 4 / 3 = 1413 and the left edge (1920 - 1413) / 2 = 253, with the half pixel
// dropped. An area without width gives an all-zero rectangle.
TEST(WindowGeometry, LetterboxKeepsTheAspectAndCentres) {
    const struct {
        WindowRect area, picture;
    } cases[] = {
        {{0, 20, 640, 480}, {0, 20, 640, 480}},     {{0, 40, 1280, 960}, {0, 40, 1280, 960}},
        {{0, 0, 1920, 1080}, {240, 0, 1440, 1080}}, {{0, 20, 1920, 1060}, {253, 20, 1413, 1060}},
        {{0, 0, 640, 1000}, {0, 260, 640, 480}},    {{0, 0, 0, 480}, {0, 0, 0, 0}},
        // A handheld's 1280 x 800: 1066.7 columns round up and stay centred.
        {{0, 0, 1280, 800}, {106, 0, 1067, 800}},   {{0, 0, 1280, 720}, {160, 0, 960, 720}},
        {{0, 0, 1366, 768}, {171, 0, 1024, 768}},   {{0, 0, 800, 1280}, {0, 340, 800, 600}},
    };
    for (const auto& c : cases) {
        const WindowRect r = letterbox(c.area);
        EXPECT_EQ(r, c.picture) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

// A result of 0 means no intermediate enlargement: the picture is an exact multiple of 640 x 480,
// or smaller than that. A width of 1924 is just over 3 * 640 = 1920, so it goes to 4.
TEST(WindowGeometry, APictureBetweenWholeScalesIsEnlargedToTheNextWholeScaleFirst) {
    const struct {
        WindowRect picture;
        int scale;
    } cases[] = {
        {{106, 0, 1067, 800}, 2}, {{160, 0, 960, 720}, 2},  {{240, 0, 1440, 1080}, 3},
        {{0, 0, 2560, 1920}, 0},  {{0, 40, 1280, 960}, 0},  {{0, 20, 640, 480}, 0},
        {{0, 0, 400, 300}, 0},    {{0, 0, 641, 481}, 2},    {{0, 0, 1924, 1443}, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sharpScale(c.picture), c.scale) << c.picture.w << "x" << c.picture.h;
}

TEST(WindowGeometry, PointerMapsToPictureCoordinatesClamped) {
    const WindowRect scaled{0, 40, 1280, 960};
    const WindowRect boxed{240, 0, 1440, 1080};
    const struct {
        WindowRect picture;
        int wx, wy, px, py;
    } cases[] = {
        {scaled, 0, 40, 0, 0},         {scaled, 1, 41, 0, 0},    {scaled, 2, 42, 1, 1},
        {scaled, 1279, 999, 639, 479}, {scaled, 100, 10, 50, 0}, {scaled, 5000, 5000, 639, 479},
        {scaled, -7, 500, 0, 230},     {boxed, 240, 0, 0, 0},    {boxed, 960, 540, 320, 240},
        {boxed, 100, 1079, 0, 479},
    };
    for (const auto& c : cases) {
        // No valid result is negative, so an output that was never written fails the comparison.
        int x = -1, y = -1;
        toPicture(c.picture, c.wx, c.wy, x, y);
        EXPECT_EQ(x, c.px) << c.wx << "," << c.wy;
        EXPECT_EQ(y, c.py) << c.wx << "," << c.wy;
    }
}

// Rounding matters at fractional scales. In the 960-wide picture, column 321 lies at 481.5 pixels
// from the left edge; pixel 481 would read back as 320, so fromPicture has to choose 482. The
// reverse trip is not exact, since at scale 2 two neighbouring window pixels share one picture
// column.
TEST(WindowGeometry, APicturePointPlacedInTheWindowReadsBackAsThatPoint) {
    const WindowRect pictures[] = {{0, 20, 640, 480}, {0, 40, 1280, 960}, {0, 42, 1280, 960},
                                   {160, 0, 960, 720}, {106, 0, 1067, 800}};
    const int points[][2] = {{0, 0}, {600, 454}, {639, 479}, {321, 17}};
    for (const WindowRect& picture : pictures)
        for (const auto& p : points) {
            int wx = -1, wy = -1, x = -1, y = -1;
            fromPicture(picture, p[0], p[1], wx, wy);
            toPicture(picture, wx, wy, x, y);
            EXPECT_EQ(x, p[0]) << picture.x << "," << picture.y << " " << picture.w;
            EXPECT_EQ(y, p[1]) << picture.x << "," << picture.y << " " << picture.w;
        }
}

}  // namespace
}  // namespace platform::geometry
