// Pictures from and to the form the game reads: a PNG (or a BMP the game reads) made into
// the BMP of a slot, and a game BMP made into a PNG.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/picture_kinds.h"
#include "platform/host/png_reader.h"

namespace vmtool {

struct ImportedPicture {
    std::vector<uint8_t> bmp;  // the file as the game reads it
    int width = 0, height = 0;
    int keyPixels = 0;       // transparent pixels that became the see-through black
    int movedOffKey = 0;     // black pixels moved to the nearest other colour (keyed kinds)
    int blackened = 0;       // transparent pixels drawn black (opaque kinds)
    bool placed = false;     // a smaller picture placed on the slot's lower edge, centred
};

// The picture of a PNG or a BMP (16-bit 5-5-5 or 24-bit, as the game reads it) as RGBA,
// top row first; a keyed slot's black in a BMP is see-through. On failure says why.
bool readSourcePicture(std::span<const uint8_t> file, const graphics::PictureSlot& slot,
                       platform::RgbaPicture& picture, std::string& problem);

// The BMP of slot made from picture. Refused (false, with the reason) when it cannot fit.
bool importPicture(const platform::RgbaPicture& picture, const graphics::PictureSlot& slot,
                   ImportedPicture& out, std::string& problem);

// A game BMP of slot's kind as RGBA, read with the game's reader; a keyed slot's black comes
// out see-through.
bool exportPicture(std::span<const uint8_t> bmp, const graphics::PictureSlot& slot,
                   platform::RgbaPicture& out, std::string& problem);

}  // namespace vmtool
