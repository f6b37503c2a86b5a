// BMP picture files: the header fields the game reads, checked against the real sizes, and
// the pixels as 5-5-5 words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {

// How a picture's pixels are stored: 16-bit 5-5-5 words, or 24-bit blue-green-red triples.
enum class PixelBytes : int { Sixteen = 2, TwentyFour = 3 };

struct BmpPicture {
    std::vector<uint8_t> file;  // the whole file
    int width = 0, height = 0;
    size_t pixelOffset = 0;  // W x H packed pixels start here (rows are not padded)

    size_t pixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
};

// Checks a file's bytes: the header fields present, W and H positive, W x H at most
// capacity pixels, and W x H pixels of the given size inside the file from the pixel
// offset on. On failure returns nullopt and says why in problem.
std::optional<BmpPicture> parseBmp(std::vector<uint8_t> file, PixelBytes bytes, size_t capacity,
                                   std::string& problem);

// Reads the picture at a Windows path and checks it as parseBmp does; on failure one trace
// line names the file and the problem.
std::optional<BmpPicture> readBmp(const std::string& path, PixelBytes bytes, size_t capacity);

// The 16-bit value of a 24-bit pixel: each channel's top five bits.
constexpr uint16_t convert24(uint8_t blue, uint8_t green, uint8_t red) {
    return static_cast<uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | (blue >> 3));
}

// Writes the picture's W x H pixels, in stored order, to out (which must hold them).
void copyPixels16(const BmpPicture& picture, std::span<uint16_t> out);
void convertPixels24(const BmpPicture& picture, std::span<uint16_t> out);

// The bit count field, for readers that need to know the stored format (the markers).
int bmpBitCount(const BmpPicture& picture);

}  // namespace graphics
