// Glyphs of the game's font as solid 32-row cell masks, rendered once per GBK code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

constexpr int kGlyphRows = 32;
constexpr int kColumnWidth = 16;  // a single-byte character's cell; a double-byte one has two

struct Glyph {
    int columns = 1;
    // Bit c of rows[r] set: the pixel at column c, row r of the cell is drawn.
    std::array<uint32_t, kGlyphRows> rows{};
};

// The glyph of one GBK character (one byte, or a lead and a trail byte); null without a font.
const Glyph* glyphFor(std::string_view gbkCharacter);

}  // namespace platform
