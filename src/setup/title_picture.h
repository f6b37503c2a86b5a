// The title picture: an 8-bit BMP with its 256-colour table, tiled over the screen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace setup {

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
};

struct TitlePicture {
    int width = 0;
    int height = 0;
    std::array<Rgb, 256> palette{};
    std::vector<uint8_t> rows;  // height rows of width colour indices, bottom row first
};

// DibOpenFile2 with the checks it lacked: a file header whose size field covers the
// information header, a 40-byte information header, 8 bits per pixel, a positive width that
// is a multiple of 4, a positive height, and the colour table and pixels inside the file.
// nullopt when the file cannot be read or fails a check.
std::optional<TitlePicture> openTitlePicture(const std::string& hostFile);
// The same checks on a file's bytes.
std::optional<TitlePicture> parseTitlePicture(const std::vector<uint8_t>& file);

// The screen picture: width x height colour indices, top row first, colour 0 where nothing
// is drawn, with the title tiled from the top-left corner (cut at the right and bottom).
std::vector<uint8_t> tileTitle(const TitlePicture& picture, int width, int height);

}  // namespace setup
