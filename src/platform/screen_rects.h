// Rectangles of the screen's two coordinate spaces, window (rows top-down) and bitmap (rows
// bottom-up), and the one place that turns either into the other.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// Window coordinates: origin top left, columns [x, x + w), rows [y, y + h) counted downwards.
// The message window, invalidations, text output and the real window's layout use them.
struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;

    // The rectangle [left, right) x [top, bottom), as InvalidateRect and ExtTextOutA take it.
    static constexpr WindowRect edges(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr bool contains(int px, int py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    bool operator==(const WindowRect&) const = default;
};

// Bitmap coordinates: w pixels per row, h rows upwards from row y, row 0 the picture's lowest
// (screenBits() element y * 640 + x). The script's rectangle record (setrect) holds one.
struct BitmapRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const BitmapRect&) const = default;
};

// The bitmap row that shows as window row windowRow, and the other way round.
constexpr int bitmapRow(int windowRow) { return kScreenHeight - 1 - windowRow; }

// The same pixels in the other space: the window's lowest row is the bitmap's first one.
constexpr BitmapRect toBitmap(const WindowRect& r) {
    return {r.x, bitmapRow(r.bottom() - 1), r.w, r.h};
}
constexpr WindowRect toWindow(const BitmapRect& r) {
    return {r.x, bitmapRow(r.y + r.h - 1), r.w, r.h};
}

// The seam's invalidation and clipped text output, given a window rectangle.
inline void invalidateRect(const WindowRect& r) { invalidateRect(r.x, r.y, r.right(), r.bottom()); }
inline void textOutClipped(int x, int y, std::string_view gbk, uint16_t colour,
                           const WindowRect& clip) {
    textOutClipped(x, y, gbk, colour, clip.x, clip.y, clip.right(), clip.bottom());
}

}  // namespace platform
