// The bitmap's companion buffers, the blend mode and the screen-wide halving.
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "graphics/pixels.h"

namespace graphics {

BitmapState& bitmapState() {
    static BitmapState instance;
    return instance;
}

void resetBitmap() { bitmapState() = BitmapState{}; }

void setblend(int mode) { bitmapState().blendMode = mode; }

void capturePending() {
    auto& b = bitmapState();
    if (!b.captureNext) return;
    const uint16_t* screen = platform::screenBits();
    std::copy(screen, screen + kPixels, b.savedScreen.begin());
    b.captureNext = 0;
}

void halvePixels(uint16_t* pixels, size_t count) {
    size_t i = 0;
    for (; i + 2 <= count; i += 2) {
        uint32_t pair;
        std::memcpy(&pair, pixels + i, sizeof pair);
        pair = (pair >> 1) & 0x3DEF3DEFu;
        std::memcpy(pixels + i, &pair, sizeof pair);
    }
    if (i < count) pixels[i] = half(pixels[i]);
}

}  // namespace graphics
