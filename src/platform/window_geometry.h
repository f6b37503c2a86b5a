// Window sizes and picture placement of the real backend: plain arithmetic, tested alone.
#pragma once

namespace platform::geometry {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const Rect&) const = default;
};

constexpr int kMaxScale = 4;

// The window manager's frame around the window's client area.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The largest integer scale (1 to 4) at which the window (picture, a menu bar of
// barHeightPerScale pixels per scale step, and the frame) fits the usable desktop area;
// 1 when even that does not fit.
int fittingScale(Rect usable, Borders borders, int barHeightPerScale);
// The scale asked for (0: none) when it fits, otherwise the fitting scale.
int chooseScale(int requested, Rect usable, Borders borders, int barHeightPerScale);
// The largest rectangle of the picture's 4:3 aspect centred in the area.
Rect letterbox(Rect area);
// A window position in picture coordinates (0..639, 0..479), clamped to the picture so
// that a pointer on a border or a letterbox bar still lands on its nearest edge pixel.
void toPicture(Rect picture, int windowX, int windowY, int& pictureX, int& pictureY);

}  // namespace platform::geometry
