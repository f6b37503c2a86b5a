// Light of the generated scenes: every scene is painted in its day colours, and the light
// turns them into the colours of dusk, night or a lamp-lit room; skies and glows.
#pragma once

#include <cstdint>

#include "medium/canvas.h"

namespace vmtool {

enum class Light { Day, Dusk, Night, Indoor };

struct Lighting {
    Light light = Light::Day;
    // The colour a surface of the given day colour shows in this light.
    Rgb operator()(Rgb day) const;
    // Street lamps and windows shine.
    bool lampsLit() const { return light == Light::Night || light == Light::Dusk; }
};

// The sky down to the horizon: clouds by day, a low sun at dusk, moon and stars at night.
void paintSky(Canvas& canvas, Light light, float horizon, uint32_t seed);
// A round glow added over what lies below, fading from the centre to the radius.
void paintGlow(Canvas& canvas, float x, float y, float radius, Rgb colour, float strength);
// Darkens the canvas towards its edges (strength 0 to 1).
void vignette(Canvas& canvas, float strength);

// A deterministic number in [0, 1) for a seed and an index: choices within a recipe.
float pick(uint32_t seed, int index);

}  // namespace vmtool
