// The bitmap's companion buffers, the blend mode and the screen-wide halving.
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "graphics/pixel_lanes.h"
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
    for (; i + lanes::kCount <= count; i += lanes::kCount)
        lanes::store(pixels + i, lanes::half(lanes::load(pixels + i)));
    for (; i < count; ++i) pixels[i] = half(pixels[i]);
}

}  // namespace graphics
