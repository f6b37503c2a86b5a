// The bitmap's companion buffers, the blend mode and the screen-wide halving.
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstring>

#include "core/state_registry.h"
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

namespace {

// The game's course needs the picture on screen and the one captured beside it; workImage
// only carries a picture from its file to the screen inside one drawing call.
struct BitmapCopy {
    std::array<uint16_t, kPixels> screen;
    std::array<uint16_t, kPixels> savedScreen;
    int32_t captureNext;
    int32_t blendMode;
};

BitmapCopy takeBitmap(const BitmapState& b) {
    BitmapCopy c;
    std::memcpy(c.screen.data(), platform::screenBits(), sizeof c.screen);
    c.savedScreen = b.savedScreen;
    c.captureNext = b.captureNext;
    c.blendMode = b.blendMode;
    return c;
}

void putBitmap(BitmapState& b, const BitmapCopy& c) {
    std::memcpy(platform::screenBits(), c.screen.data(), sizeof c.screen);
    b.savedScreen = c.savedScreen;
    b.captureNext = c.captureNext;
    b.blendMode = c.blendMode;
    platform::invalidate();
}

size_t statePictureBytes(const BitmapCopy& c) { return sizeof c.screen + sizeof c.savedScreen; }

void resetBitmapAndScreen() {
    resetBitmap();
    std::fill(platform::screenBits(), platform::screenBits() + kPixels, 0);
}

[[maybe_unused]] const bool entered =
    core::enterCoursePart<&bitmapState, BitmapCopy, takeBitmap, putBitmap>(
        "graphics.bitmap", core::StateFloor::Graphics, resetBitmapAndScreen);

}  // namespace

}  // namespace graphics
