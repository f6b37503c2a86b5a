// Writers of the BMP files of the demo medium (16-bit 5-5-5 and 24-bit, bottom-up).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vmtool {

// pixels: width x height, top row first, 5-5-5. Written bottom-up as the game reads them.
bool writeBmp16(const std::string& file, int width, int height,
                const std::vector<uint16_t>& pixels);
// pixels: width x height 0xRRGGBB, top row first. Rows padded to 4 bytes.
bool writeBmp24(const std::string& file, int width, int height,
                const std::vector<uint32_t>& pixels);

// indices: width x height colour indices, top row first; palette: 256 colours 0xRRGGBB.
// width must be a multiple of 4, so the rows need no padding.
bool writeBmp8(const std::string& file, int width, int height, const std::vector<uint8_t>& indices,
               const std::vector<uint32_t>& palette);

}  // namespace vmtool
