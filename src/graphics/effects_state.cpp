// The one instance of the effects state and of the effect buffers.
#include "graphics/effects_state.h"

namespace graphics {

EffectsState& effectsState() {
    static EffectsState instance;
    return instance;
}

void resetEffects() { effectsState() = EffectsState{}; }

EffectBuffers& effectBuffers() {
    static EffectBuffers buffers;
    return buffers;
}

}  // namespace graphics
