// Window scale, picture placement and pointer mapping of the real backend.
#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace platform::geometry {
namespace {

TEST(WindowGeometry, DefaultScaleFitsTwoThirdsOfTheDesktopHeight) {
    const struct {
        int desktopHeight, scale;
    } cases[] = {
        {0, 1},    {480, 1},  {719, 1},  {720, 1},  {1080, 1}, {1439, 1},
        {1440, 2}, {2159, 2}, {2160, 3}, {2880, 4}, {4320, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(defaultScale(c.desktopHeight), c.scale) << c.desktopHeight;
}

TEST(WindowGeometry, LetterboxKeepsTheAspectAndCentres) {
    const struct {
        Rect area, picture;
    } cases[] = {
        {{0, 20, 640, 480}, {0, 20, 640, 480}},     {{0, 40, 1280, 960}, {0, 40, 1280, 960}},
        {{0, 0, 1920, 1080}, {240, 0, 1440, 1080}}, {{0, 20, 1920, 1060}, {253, 20, 1413, 1060}},
        {{0, 0, 640, 1000}, {0, 260, 640, 480}},    {{0, 0, 0, 480}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Rect r = letterbox(c.area);
        EXPECT_EQ(r, c.picture) << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(WindowGeometry, PointerMapsToPictureCoordinatesClamped) {
    const Rect scaled{0, 40, 1280, 960};
    const Rect boxed{240, 0, 1440, 1080};
    const struct {
        Rect picture;
        int wx, wy, px, py;
    } cases[] = {
        {scaled, 0, 40, 0, 0},         {scaled, 1, 41, 0, 0},    {scaled, 2, 42, 1, 1},
        {scaled, 1279, 999, 639, 479}, {scaled, 100, 10, 50, 0}, {scaled, 5000, 5000, 639, 479},
        {scaled, -7, 500, 0, 230},     {boxed, 240, 0, 0, 0},    {boxed, 960, 540, 320, 240},
        {boxed, 100, 1079, 0, 479},
    };
    for (const auto& c : cases) {
        int x = -1, y = -1;
        toPicture(c.picture, c.wx, c.wy, x, y);
        EXPECT_EQ(x, c.px) << c.wx << "," << c.wy;
        EXPECT_EQ(y, c.py) << c.wx << "," << c.wy;
    }
}

}  // namespace
}  // namespace platform::geometry
