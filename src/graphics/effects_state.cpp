// The one instance of the effects state.
#include "graphics/effects_state.h"

namespace graphics {

EffectsState& effectsState() {
    static EffectsState instance;
    return instance;
}

void resetEffects() { effectsState() = EffectsState{}; }

}  // namespace graphics
