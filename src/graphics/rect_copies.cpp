// Rectangle copies between the bitmap, the saved screen and packed caller buffers.
#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"

namespace graphics {

namespace {

// Copies the part of a w x h rectangle at (x, y) that lies inside the bitmap between an
// array laid out like the bitmap and a packed buffer, in the direction copyRow chooses.
template <class CopyRow>
void forVisibleRows(int x, int y, int w, int h, CopyRow copyRow) {
    const int left = std::max(0, -x), right = std::min(w, kWidth - x);
    const int bottom = std::max(0, -y), top = std::min(h, kHeight - y);
    if (right <= left) return;
    for (int i = bottom; i < top; ++i) {
        const size_t bitmapAt = static_cast<size_t>(y + i) * kWidth + x + left;
        const size_t packedAt = static_cast<size_t>(i) * w + left;
        copyRow(bitmapAt, packedAt, static_cast<size_t>(right - left) * sizeof(uint16_t));
    }
}

bool bufferFits(const char* who, int w, int h, size_t size) {
    if (w <= 0 || h <= 0) return false;
    if (static_cast<size_t>(w) * static_cast<size_t>(h) <= size) return true;
    platform::trace("%s: a %dx%d rectangle does not fit a buffer of %zu pixels", who, w, h, size);
    return false;
}

}  // namespace

void restorerect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    uint16_t* screen = platform::screenBits();
    const uint16_t* saved = bitmapState().savedScreen.data();
    forVisibleRows(x, y, w, h, [&](size_t at, size_t, size_t bytes) {
        std::memcpy(screen + at, saved + at, bytes);
    });
}

void copysavedrect(int x, int y, int w, int h, std::span<uint16_t> buffer) {
    if (!bufferFits("copysavedrect", w, h, buffer.size())) return;
    const uint16_t* saved = bitmapState().savedScreen.data();
    forVisibleRows(x, y, w, h, [&](size_t at, size_t packed, size_t bytes) {
        std::memcpy(buffer.data() + packed, saved + at, bytes);
    });
}

void getrect(int x, int y, int w, int h, std::span<uint16_t> buffer) {
    if (!bufferFits("getrect", w, h, buffer.size())) return;
    const uint16_t* screen = platform::screenBits();
    forVisibleRows(x, y, w, h, [&](size_t at, size_t packed, size_t bytes) {
        std::memcpy(buffer.data() + packed, screen + at, bytes);
    });
}

void putrect(int x, int y, int w, int h, std::span<const uint16_t> buffer) {
    if (!bufferFits("putrect", w, h, buffer.size())) return;
    uint16_t* screen = platform::screenBits();
    forVisibleRows(x, y, w, h, [&](size_t at, size_t packed, size_t bytes) {
        std::memcpy(screen + at, buffer.data() + packed, bytes);
    });
}

}  // namespace graphics
