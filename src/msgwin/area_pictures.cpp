// The area menu's pictures: the highlighted area of the city map drawn beside the list.
#include <string>

#include "graphics/bitmap.h"
#include "graphics/layers.h"
#include "graphics/pictures.h"
#include "msgwin/area_picture_table.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"

namespace msgwin {

namespace {

// The largest area picture on screen, and the part of the saved screen put back under the
// list window before a new picture is drawn.
constexpr int kPictureSquare = 256;
constexpr int kListRestoreWidth = 270, kListRestoreHeight = 218;

platform::WindowRect pictureRepaint(const AreaPicture& p) {
    return platform::WindowRect::edges(2 * p.x + 2, 2 * p.y - 4, 2 * p.x + 258, 2 * p.y + 252);
}

}  // namespace

std::string_view areaPictureName(int k) {
    return k >= 0 && k < kAreaPictureCount ? kAreaPictures[k].name : std::string_view();
}

void menupicture() {
    auto& m = menuState();
    auto& l = listWindow();
    const int k = l.highlighted;
    if (k < 0 || k >= kAreaPictureCount) return;
    if (m.pictureDrawn) {
        graphics::restorerect(m.pictureX, m.pictureY, kPictureSquare, kPictureSquare);
        platform::invalidateRect(pictureRepaint(kAreaPictures[m.pictureArea]));
    }
    // The restored part stands on the window rectangle's lowest row and reaches upwards.
    const platform::BitmapRect under = platform::toBitmap(l.window);
    graphics::restorerect(under.x, under.y, kListRestoreWidth, kListRestoreHeight);
    const AreaPicture& p = kAreaPictures[k];
    const int x = areaPictureLeft(p), y = areaPictureBottom(p);
    graphics::setblend(1);
    graphics::drawbmpkey2x(x, y, std::string("SYSTEM\\") + p.name);
    graphics::setblend(0);
    platform::invalidateRect(pictureRepaint(p));
    m.pictureDrawn = true;
    m.pictureArea = k;
    m.pictureX = x;
    m.pictureY = y;
    l.forceRedraw = true;
    savelistbackground();
    graphics::layerState().dateShown.clear();
}

}  // namespace msgwin
