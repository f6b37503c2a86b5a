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
    // The half mask repeated in every 16-bit lane, so no bit crosses into the next pixel:
    // four pixels per 64-bit word, then two per 32-bit word and the last one alone.
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        uint64_t quad;
        std::memcpy(&quad, pixels + i, sizeof quad);
        quad = (quad >> 1) & 0x3DEF3DEF3DEF3DEFull;
        std::memcpy(pixels + i, &quad, sizeof quad);
    }
    for (; i + 2 <= count; i += 2) {
        uint32_t pair;
        std::memcpy(&pair, pixels + i, sizeof pair);
        pair = (pair >> 1) & 0x3DEF3DEFu;
        std::memcpy(pixels + i, &pair, sizeof pair);
    }
    if (i < count) pixels[i] = half(pixels[i]);
}

}  // namespace graphics
