// The flash, the quake and the waits.
#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/effects.h"
#include "graphics/effects_state.h"
#include "sound/sound.h"

namespace graphics {

namespace {
constexpr uint32_t kFlashMs = 20;
constexpr uint32_t kVsyncsMs = 60;
constexpr int kQuakeFrames = 8;
constexpr int kQuakeBand = 8;
constexpr int kMusicFadeWaits = 64;
}  // namespace

void flash(int, int count) {
    platform::trace("flash(%d) ", count);
    uint16_t* screen = platform::screenBits();
    auto& saved = effectBuffers().fadeCopy;
    std::copy(screen, screen + kPixels, saved.begin());
    for (int i = 0; i < count; ++i) {
        std::memset(screen, 0xFF, kPixels * sizeof *screen);
        effectsState().presentFrame();
        platform::sleepMs(kFlashMs);
        std::copy(saved.begin(), saved.end(), screen);
        effectsState().presentFrame();
        platform::sleepMs(kFlashMs);
    }
}

// The picture swings a band's width to each side; the bands at the edges keep what the
// swing left there.
void quake() {
    platform::trace("quake() ");
    auto& buffer = effectBuffers().quake;
    getrect(kQuakeBand, 0, kQuakeWidth, kHeight, buffer);
    for (int i = 0; i < kQuakeFrames; ++i) {
        putrect(i % 2 == 0 ? 0 : 2 * kQuakeBand, 0, kQuakeWidth, kHeight, buffer);
        effectsState().presentFrame();
    }
    putrect(kQuakeBand, 0, kQuakeWidth, kHeight, buffer);
    effectsState().presentFrame();
}

void vsyncs(int n) {
    platform::trace("vsyncs(%d) ", n);
    platform::sleepMs(kVsyncsMs);
}

void musicfade() {
    for (int i = 0; i < kMusicFadeWaits; ++i) vsyncs(2);
    sound::bgm(-1);
}

}  // namespace graphics
