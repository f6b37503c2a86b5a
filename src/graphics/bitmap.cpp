// The bitmap's companion buffers, the blend mode and the screen-wide halving.
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "graphics/pixel555.h"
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

// Sixteen pixels a step: the default build splits each step into two SSE2 words, and
// processors with AVX2 take the clone that does it in one.
VM_AVX2_CLONE void halvePixels(uint16_t* pixels, size_t count) {
    typedef uint16_t Wide __attribute__((vector_size(32)));
    constexpr size_t kStep = sizeof(Wide) / sizeof(uint16_t);
    size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        Wide w;
        std::memcpy(&w, pixels + i, sizeof w);
        w = Pixel555::half(w);
        std::memcpy(pixels + i, &w, sizeof w);
    }
    for (; i < count; ++i) pixels[i] = Pixel555::half(pixels[i]);
}

}  // namespace graphics
