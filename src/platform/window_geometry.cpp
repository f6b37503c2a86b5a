// Window sizes and picture placement of the real backend.
#include "platform/window_geometry.h"

#include <algorithm>

#include "platform/platform.h"

namespace platform::geometry {

// Computes the window's scale, places the picture inside it and converts positions between the
// two. chooseScale caps a request with fittingScale; letterbox yields the kind of rectangle that
// sharpScale, toPicture and fromPicture take. Nothing is stored between calls.
int fittingScale(WindowRect usable, Borders borders, int barHeightPerScale) {
    for (int scale = kMaxScale; scale > 1; --scale) {
        const int w = kScreenWidth * scale + borders.left + borders.right;
        const int h = (kScreenHeight + barHeightPerScale) * scale + borders.top + borders.bottom;
        if (w <= usable.w && h <= usable.h) return scale;
    }
    return 1;
}

int chooseScale(int requested, WindowRect usable, Borders borders, int barHeightPerScale) {
    const int fits = fittingScale(usable, borders, barHeightPerScale);
    return requested > 0 ? std::min(requested, fits) : fits;
}

WindowRect letterbox(WindowRect area) {
    if (area.w <= 0 || area.h <= 0) return {area.x, area.y, 0, 0};
    WindowRect r;
    // Compare the aspects without division so that exact multiples stay exact.
    if (area.w * kScreenHeight <= area.h * kScreenWidth) {
        // Width is the tight side. Half the divisor is added to round: an area of 1000x800 gives a
        // height of (480000 + 320) / 640 = 750, leaving 25 pixels above and below.
        r.w = area.w;
        r.h = (area.w * kScreenHeight + kScreenWidth / 2) / kScreenWidth;
    } else {
        r.h = area.h;
        r.w = (area.h * kScreenWidth + kScreenHeight / 2) / kScreenHeight;
    }
    r.x = area.x + (area.w - r.w) / 2;
    r.y = area.y + (area.h - r.h) / 2;
    return r;
}

int sharpScale(WindowRect picture) {
    if (picture.w <= kScreenWidth || picture.h <= kScreenHeight) return 0;
    if (picture.w % kScreenWidth == 0 && picture.h % kScreenHeight == 0) return 0;
    // Rounds up, so the intermediate is never smaller than the target: 1000x750 gives 2 both ways.
    const int across = (picture.w + kScreenWidth - 1) / kScreenWidth;
    const int down = (picture.h + kScreenHeight - 1) / kScreenHeight;
    return std::max(across, down);
}

void toPicture(WindowRect picture, int windowX, int windowY, int& pictureX, int& pictureY) {
    // An empty picture would give clamp a reversed range and then divide by zero.
    if (picture.w <= 0 || picture.h <= 0) {
        pictureX = pictureY = 0;
        return;
    }
    const long dx = std::clamp(windowX - picture.x, 0, picture.w - 1);
    const long dy = std::clamp(windowY - picture.y, 0, picture.h - 1);
    pictureX = static_cast<int>(dx * kScreenWidth / picture.w);
    pictureY = static_cast<int>(dy * kScreenHeight / picture.h);
}

void fromPicture(WindowRect picture, int pictureX, int pictureY, int& windowX, int& windowY) {
    // The middle of pixel x lies at (2x + 1) / 2 picture pixels. At width 1280, pixel 5 gives
    // offset 11, which toPicture turns back into 5.
    windowX = picture.x + static_cast<int>((2L * pictureX + 1) * picture.w / (2 * kScreenWidth));
    windowY = picture.y + static_cast<int>((2L * pictureY + 1) * picture.h / (2 * kScreenHeight));
}

}  // namespace platform::geometry
