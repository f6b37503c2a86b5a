// PNG snapshots of the off-screen bitmap, and PNG files of plain pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
// Writes the 640x480 bottom-up 5-5-5 bitmap as an 8-bit RGB PNG, top row first.
bool writeBitmapPng(const std::string& file, const uint16_t* bits);
// Writes width x height 8-bit RGB pixels, top row first, three bytes a pixel.
bool writeRgbPng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb);
// The PNG file of width x height 8-bit RGBA pixels, top row first, four bytes a pixel;
// nullopt when the pixels do not match the size or libpng fails.
std::optional<std::vector<uint8_t>> encodeRgbaPng(int width, int height,
                                                  const std::vector<uint8_t>& rgba);
}
