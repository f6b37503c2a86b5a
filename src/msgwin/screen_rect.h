// Rectangles in window coordinates (origin top left), and their place in the bitmap.
#pragma once

#include "platform/platform.h"

namespace msgwin {

// [left, right) x [top, bottom) in window coordinates.
struct ScreenRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // The bitmap row of the rectangle's lowest screen row (bitmap rows count from the bottom).
    int bitmapY() const { return platform::kScreenHeight - bottom; }
};

inline void invalidate(const ScreenRect& r) {
    platform::invalidateRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace msgwin
