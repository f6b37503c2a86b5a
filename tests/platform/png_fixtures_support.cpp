// libpng writing the picture tests' PNG fixtures of each colour type and depth.
#include "platform/png_fixtures.h"

#include <png.h>

#include <map>
#include <stdexcept>

namespace png_fixtures {

namespace {

// libpng calls this for each run of finished bytes. The io pointer is the vector that png() hands
// to png_set_write_fn, so the file grows at the end of that vector.
void append(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// Holds what libpng needs beside the size: its colour type, the bits per channel, and one byte row
// per scanline, already packed the way that type and depth store it.
struct Layout {
    int colourType, depth;
    std::vector<std::vector<uint8_t>> rows;
};

// Packs the pixels row by row for the form and then picks the matching libpng constants. The
// palette and alphas vectors are filled for Form::Palette alone and stay parallel: entry i of one
// belongs to entry i of the other.
Layout layoutOf(Form form, int width, int height, const std::vector<uint8_t>& rgba,
                std::vector<png_color>& palette, std::vector<png_byte>& alphas) {
    Layout l{};
    std::map<uint32_t, int> index;
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
            switch (form) {
            case Form::Rgb8: row.insert(row.end(), p, p + 3); break;
            case Form::Rgba8: row.insert(row.end(), p, p + 4); break;
            case Form::Palette: {
                const uint32_t key = p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
                // A colour seen before keeps its index, since emplace leaves an existing entry
                // alone; a new one gets the palette's size before it is appended, so the first is
                // 0. Alpha is part of the key, so one RGB value with two alphas takes two entries.
                auto [at, added] = index.emplace(key, static_cast<int>(palette.size()));
                if (added) {
                    palette.push_back({p[0], p[1], p[2]});
                    alphas.push_back(p[3]);
                }
                // An index past 255 would wrap here, but the size check after the loops throws
                // before such rows are used.
                row.push_back(static_cast<uint8_t>(at->second));
                break;
            }
            case Form::Gray2:
                // Four pixels share a byte, the leftmost in the top bits. At x = 5 with red 0xC0,
                // 3 is shifted left by 4 and adds 0x30 to the second byte. A row of 13 pixels
                // takes 4 bytes, the last one padded with zero bits.
                if (x % 4 == 0) row.push_back(0);
                row.back() |= static_cast<uint8_t>((p[0] >> 6) << (6 - 2 * (x % 4)));
                break;
            case Form::Rgba16:
                // 0x12 becomes 0x1212, so the order of the two bytes does not matter and keeping
                // the high one gives the 8-bit value back.
                for (int c = 0; c < 4; ++c) row.insert(row.end(), {p[c], p[c]});
                break;
            case Form::GrayAlpha16: row.insert(row.end(), {p[0], p[0], p[3], p[3]}); break;
            }
        }
        l.rows.push_back(row);
    }
    if (palette.size() > 256) throw std::invalid_argument("more than 256 colours for a palette");
    switch (form) {
    case Form::Rgb8: l.colourType = PNG_COLOR_TYPE_RGB, l.depth = 8; break;
    case Form::Rgba8: l.colourType = PNG_COLOR_TYPE_RGB_ALPHA, l.depth = 8; break;
    case Form::Palette: l.colourType = PNG_COLOR_TYPE_PALETTE, l.depth = 8; break;
    case Form::Gray2: l.colourType = PNG_COLOR_TYPE_GRAY, l.depth = 2; break;
    case Form::Rgba16: l.colourType = PNG_COLOR_TYPE_RGB_ALPHA, l.depth = 16; break;
    case Form::GrayAlpha16: l.colourType = PNG_COLOR_TYPE_GRAY_ALPHA, l.depth = 16; break;
    }
    return l;
}

}  // namespace

std::vector<uint8_t> png(Form form, int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    Layout l = layoutOf(form, width, height, rgba, palette, alphas);
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a non-zero result, so the jump target has
    // to be set before the write calls below.
    if (setjmp(png_jmpbuf(png))) throw std::runtime_error("libpng failed to write a fixture");
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, width, height, l.depth, l.colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (form == Form::Palette) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    // The header, palette and transparency set above go out here, ahead of the rows.
    png_write_info(png, info);
    for (auto& row : l.rows) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> pattern(int width, int height, int transparentEvery) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Counts pixels across row ends, so the transparent ones shift from row to row: at
            // width 13 and every third, row 0 has x = 0, 3, 6, 9, 12 and row 1 starts with x = 2.
            const int n = y * width + x;
            // The casts keep the low 8 bits, so the channels wrap: x = 7, y = 0 gives red 259,
            // stored as 3.
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 37 + y), static_cast<uint8_t>(y * 53 + 8),
                                     static_cast<uint8_t>(x * y + 100),
                                     static_cast<uint8_t>(transparentEvery && n % transparentEvery == 0 ? 0 : 255)});
        }
    return rgba;
}

}  // namespace png_fixtures
