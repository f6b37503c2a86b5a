// The area menu's pictures and where the menu draws each one, shared by the menu and the
// demo medium's painter, which keeps every picture inside the city map.
#pragma once

#include "msgwin/menus.h"

namespace msgwin {

struct AreaPicture {
    const char* name;
    int x, y;  // half-pixel units
};

// Indexed by the highlighted item of the area menu.
inline constexpr AreaPicture kAreaPictures[kAreaPictureCount] = {
    {"MAP_S3.BMP", 138, 50}, {"MAP_S4.BMP", 104, 84}, {"MAP_S1.BMP", 119, 12},
    {"MAP_S5.BMP", 31, 56},  {"MAP_S2.BMP", 154, 17}, {"MAP_S0.BMP", 48, 13},
    {"MAP_S6.BMP", 218, 82}, {"MAP_S7.BMP", 218, 34},
};

// The picture is drawn line-doubled with its lowest row on bitmap row areaPictureBottom
// (rows counted from the bottom) and its left column on areaPictureLeft.
constexpr int areaPictureLeft(const AreaPicture& p) { return 2 * p.x + 2; }
constexpr int areaPictureBottom(const AreaPicture& p) { return 2 * (110 - p.y); }

}  // namespace msgwin
