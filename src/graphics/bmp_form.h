// What the game would make of a BMP file's header fields that its reader does not look at:
// the forms it reads wrongly without a word (PNG bytes, bit fields, other header kinds, padded
// rows), named for the author before the picture is ever drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "graphics/bmp.h"

namespace graphics {

// Empty when the file is a BMP of the given pixel size in a form the game reads as its
// author sees it; otherwise what is wrong, in one sentence.
std::string bmpFormProblem(std::span<const uint8_t> file, PixelBytes bytes);

}  // namespace graphics
