// The state of the screen effects that the rest of the graphics code looks at.
#pragma once

#include <cstdint>

namespace graphics {

struct EffectsState {
    // 0 no fade; 1 faded (or fading) to black; 2 fading in; 3 faded to white. While it is not
    // 0 the window keeps what it shows and the bitmap is built unseen.
    int32_t fadeState = 0;
};

EffectsState& effectsState();
void resetEffects();

}  // namespace graphics
