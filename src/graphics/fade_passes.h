// The pixel arithmetic of the fades: whole-screen passes, two pixels per 32-bit word, each
// 5-bit channel computed exactly without carrying into its neighbour.
#pragma once

#include <cstddef>
#include <cstdint>

namespace graphics {

constexpr int kFadeOutPasses = 6;
constexpr int kFadeSteps = 4;

// Pass 0 to 5 of the fade to black, in place on the result of the pass before: with h half
// of a channel, three quarters of it (h + h / 2), h, h & 7, h & 3, h & 1, then 0.
void darkenPass(uint16_t* pixels, size_t count, int pass);
// Each channel t of target as t * quarters / 4 (quarters 0 to 4), written to out.
void quartersOfBlack(const uint16_t* target, uint16_t* out, size_t count, int quarters);
// Each channel t of target as t + (31 - t) * quarters / 4: quarters 0 is target itself,
// 4 pure white.
void quartersOfWhite(const uint16_t* target, uint16_t* out, size_t count, int quarters);

}  // namespace graphics
