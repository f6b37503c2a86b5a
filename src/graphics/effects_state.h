// The state of the screen effects that the rest of the graphics code looks at, and the
// buffers the effects work in.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

namespace graphics {

struct EffectsState {
    // 0 no fade; 1 faded (or fading) to black; 2 fading in; 3 faded to white. While it is not
    // 0 the window keeps what it shows and the bitmap is built unseen.
    int32_t fadeState = 0;
    // The last fade-out went to white, so fade-ins come from white.
    int32_t fadeWhite = 0;
    // Shows one frame of an effect; a table entry so that a test can watch every frame.
    void (*presentFrame)() = platform::present;
};

EffectsState& effectsState();
void resetEffects();

constexpr int kQuakeWidth = platform::kScreenWidth - 16;
constexpr int kStripPixels = 2 * platform::kScreenPixels;

// Working copies of the screen, allocated with the program so that no effect can fail for
// memory. Their contents matter only while one effect runs.
struct EffectBuffers {
    std::array<uint16_t, platform::kScreenPixels> fadeCopy;
    std::array<uint16_t, kQuakeWidth * platform::kScreenHeight> quake;
    // Two screens: one above the other, or side by side in rows twice as wide.
    std::array<uint16_t, kStripPixels> scrollStrip;
};

EffectBuffers& effectBuffers();

}  // namespace graphics
