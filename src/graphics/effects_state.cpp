// The one instance of the effects state and of the effect buffers.
#include "graphics/effects_state.h"

#include "core/state_registry.h"

namespace graphics {

EffectsState& effectsState() {
    static EffectsState instance;
    return instance;
}

void resetEffects() { effectsState() = EffectsState{}; }

namespace {

// The frame hook is the program's wiring, not the game's course: a restore keeps it.
struct Fades {
    int32_t fadeState, fadeWhite;
};

Fades takeFades(const EffectsState& e) { return {e.fadeState, e.fadeWhite}; }
void putFades(EffectsState& e, const Fades& f) {
    e.fadeState = f.fadeState;
    e.fadeWhite = f.fadeWhite;
}

[[maybe_unused]] const bool entered =
    core::enterCoursePart<&effectsState, Fades, takeFades, putFades>(
        "graphics.effects", core::StateFloor::Graphics, resetEffects);

}  // namespace

EffectBuffers& effectBuffers() {
    static EffectBuffers buffers;
    return buffers;
}

}  // namespace graphics
