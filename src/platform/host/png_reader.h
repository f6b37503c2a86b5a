// Decoding PNG files into plain 8-bit RGBA pixels, for the author's picture import.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// width x height pixels, top row first, four bytes each: red, green, blue, alpha.
struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The largest side a decoded picture may have; larger ones are refused before their pixels
// are allocated, so a small damaged file cannot ask for gigabytes.
inline constexpr int kLargestPngSide = 4096;

// True when bytes begin with the PNG signature.
bool looksLikePng(std::span<const uint8_t> bytes);

// Decodes a PNG of any colour type and depth (palette, grey, 16-bit channels, transparency
// chunks) into RGBA at eight bits a channel. On failure returns nullopt and says why in
// problem.
std::optional<RgbaPicture> decodePng(std::span<const uint8_t> bytes, std::string& problem);

}  // namespace platform
