// PNG snapshots of the off-screen bitmap, through libpng.
#include "platform/png_writer.h"

#include "platform/platform.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {

// Writes the bitmap to an 8-bit RGB PNG one row at a time, widening three 5-bit channels per
// pixel. bits must hold kScreenWidth * kScreenHeight pixels. It returns true only when the libpng
// calls and the final close succeed; a failure after the open can leave a partial file behind.
bool writeBitmapPng(const std::string& file, const uint16_t* bits) {
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero, so a
    // failure in a later png call also ends in this cleanup.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(kScreenWidth * 3);
    // The bitmap's last row is the top of the picture, and PNG wants the top row first.
    for (int y = kScreenHeight - 1; y >= 0; --y) {
        const uint16_t* src = bits + y * kScreenWidth;
        for (int x = 0; x < kScreenWidth; ++x) {
            // Spread each 5-bit channel over 8 bits so 31 becomes 255.
            const unsigned r = (src[x] >> 10) & 31, g = (src[x] >> 5) & 31, b = src[x] & 31;
            row[x * 3] = static_cast<png_byte>((r << 3) | (r >> 2));
            row[x * 3 + 1] = static_cast<png_byte>((g << 3) | (g >> 2));
            row[x * 3 + 2] = static_cast<png_byte>((b << 3) | (b >> 2));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at the close, so a full disk can first show here.
    return std::fclose(out) == 0;
}

}  // namespace platform
