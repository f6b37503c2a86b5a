// The city map and the area maps: drawn in the frame and captured, so that the markers and
// the menu can restore what lies under them.
#include "graphics/bitmap.h"
#include "graphics/display_commands.h"
#include "graphics/display_conditions.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "graphics/pictures.h"
#include "platform/platform.h"

namespace graphics {

namespace {

void leaveFullPicture() {
    if (!fullPicture()) return;
    gcls();
    fullPicture() = false;
}

void drawCapturedMap(std::string_view name) {
    kabe();
    drawbmp(52, 64, "MainWnd.bmp");
    drawbmpkey(24, 0, "leaf_l.bmp");
    drawbmpkey(528, 0, "leaf_r.bmp");
    bitmapState().captureNext = 1;
    drawbmp(64, 76, "SYSTEM\\" + std::string(name));
}

}  // namespace

void dispcitymap() {
    platform::trace("dispcitymap()");
    leaveFullPicture();
    const std::string_view name = areaName(kCityMapArea);
    drawCapturedMap(name);
    // bgShown stays, so a background layer that is on draws the map again, uncaptured.
    setbgname(name);
}

void dispareacg(int n) {
    if (n < 0 || n >= kCityMapArea) {
        platform::trace("dispareacg(%d): no such area", n);
        return;
    }
    const std::string_view traced = areaName(n);
    platform::trace("dispareacg(%d):%.*s", n, static_cast<int>(traced.size()), traced.data());
    leaveFullPicture();
    std::string_view name = traced;
    if (n == 6) name = isNight() ? kArea6Night : kArea6Day;
    if (n == 7) name = isNight() ? kArea7Night : kArea7Day;
    setbgname(name);
    drawCapturedMap(name);
}

}  // namespace graphics
