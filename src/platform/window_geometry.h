// Window sizes and picture placement of the real backend: plain arithmetic, tested alone.
#pragma once

namespace platform::geometry {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const Rect&) const = default;
};

constexpr int kMaxScale = 4;

// The largest integer scale (1 to 4) at which the picture's height fits two thirds of the
// desktop height; 1 when even that does not fit.
int defaultScale(int desktopHeight);
// The largest rectangle of the picture's 4:3 aspect centred in the area.
Rect letterbox(Rect area);
// A window position in picture coordinates (0..639, 0..479), clamped to the picture so
// that a pointer on a border or a letterbox bar still lands on its nearest edge pixel.
void toPicture(Rect picture, int windowX, int windowY, int& pictureX, int& pictureY);

}  // namespace platform::geometry
