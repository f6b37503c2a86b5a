// BMP picture files: the header fields the game reads, checked against the real sizes, and
// the pixels as 5-5-5 words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/pixel555.h"
#include "platform/platform.h"

namespace graphics {

// How a picture's pixels are stored: 16-bit 5-5-5 words, or 24-bit blue-green-red triples.
enum class PixelBytes : int { Sixteen = 2, TwentyFour = 3 };

struct BmpPicture {
    std::vector<uint8_t> file;  // the whole file
    int width = 0, height = 0;
    size_t pixelOffset = 0;  // W x H packed pixels start here (rows are not padded)

    size_t pixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

// The buffer a picture goes to: how many pixels it holds and, for one that is drawn with
// the picture's own width (the work image), the widest row its copies can place.
struct BmpTarget {
    size_t pixels;
    int maxWidth = std::numeric_limits<int>::max();
};

// The work image: every picture drawn with its own size goes through it. A wider picture
// would come out sheared; a taller one that fits its pixels is drawn clipped to the screen.
inline constexpr BmpTarget kWorkImageTarget{platform::kScreenPixels, platform::kScreenWidth};

// Checks a file's bytes: the header fields present, W and H positive, W x H pixels within
// the target and W within its widest row, and W x H pixels of the given size inside the
// file from the pixel offset on. On failure returns nullopt and says why in problem.
std::optional<BmpPicture> parseBmp(std::vector<uint8_t> file, PixelBytes bytes,
                                   const BmpTarget& target, std::string& problem);

// Reads the picture at a Windows path and checks it as parseBmp does; on failure one trace
// line names the file and the problem.
std::optional<BmpPicture> readBmp(const std::string& path, PixelBytes bytes,
                                  const BmpTarget& target);

// The 16-bit value of a 24-bit pixel: each channel's top five bits.
constexpr uint16_t convert24(uint8_t blue, uint8_t green, uint8_t red) {
    return Pixel555::pack(red >> 3, green >> 3, blue >> 3);
}

// Writes the picture's W x H pixels, in stored order, to out (which must hold them).
void copyPixels16(const BmpPicture& picture, std::span<uint16_t> out);
void convertPixels24(const BmpPicture& picture, std::span<uint16_t> out);

// The bit count field, for readers that need to know the stored format (the markers).
int bmpBitCount(const BmpPicture& picture);

}  // namespace graphics
