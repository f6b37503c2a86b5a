// The colours the copies key on, and the screen-wide halving of the darkened wall.
#pragma once

#include <cstddef>
#include <cstdint>

namespace graphics {

// The transparent colour of every keyed copy.
constexpr uint16_t kTransparent = 0x0000;
// Key colours that are mixed with the picture below when a blend mode is set: the panel
// tint of the frames and the date plate, and the menu pictures' glass.
constexpr uint16_t kPanelKey = 0x1527;
constexpr uint16_t kMenuKey = 0x7CC9;

// Halves count pixels in place, a wide word of them at a time (the screen-wide darkening).
void halvePixels(uint16_t* pixels, size_t count);

}  // namespace graphics
