// Upload of the bottom-up 16-bit bitmap into a top-down RGB555 texture.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// Copies the 640x480 bottom-up bitmap into top-down rows of pitch bytes (pitch >= 1280).
void copyRowsFlipped(const uint16_t* bits, uint8_t* destination, int pitch);
// Locks a 640x480 SDL_PIXELFORMAT_RGB555 streaming texture and fills it with the bitmap.
bool uploadBitmap(SDL_Texture* texture, const uint16_t* bits);

}  // namespace platform
