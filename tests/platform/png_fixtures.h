// PNG files of every colour type built in memory for the picture tests, written by libpng.
#pragma once

#include <cstdint>
#include <vector>

namespace png_fixtures {

enum class Form {
    Rgb8,        // 8-bit RGB, alpha dropped
    Rgba8,       // 8-bit RGBA
    Palette,     // 8-bit palette of the picture's colours, alpha as a tRNS chunk
    Gray2,       // 2-bit grey from the red channel's top bits
    Rgba16,      // 16 bits a channel, each 8-bit value repeated in the low byte
    GrayAlpha16  // 16-bit grey (red channel) and alpha
};

// width x height RGBA pixels, top row first, written in the given form.
std::vector<uint8_t> png(Form form, int width, int height, const std::vector<uint8_t>& rgba);

// width x height pixels with every channel varying (alpha 255 unless transparentEvery > 0,
// which makes every n-th pixel transparent).
std::vector<uint8_t> pattern(int width, int height, int transparentEvery = 0);

}  // namespace png_fixtures
