// Upload of the bottom-up 16-bit bitmap into a top-down RGB555 texture.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// Copies picture rows [top, bottom) (counted from the top) of the 640x480 bottom-up bitmap
// into top-down rows of pitch bytes (pitch >= 1280), the first at destination.
void copyRowsFlipped(const uint16_t* bits, uint8_t* destination, int pitch, int top = 0,
                     int bottom = kScreenHeight);
// Locks rows [top, bottom) of a 640x480 SDL_PIXELFORMAT_RGB555 streaming texture and fills
// them from the bitmap.
bool uploadBitmap(SDL_Texture* texture, const uint16_t* bits, int top = 0,
                  int bottom = kScreenHeight);

}  // namespace platform
