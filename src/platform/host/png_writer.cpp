// PNG snapshots of the off-screen bitmap, through libpng.
#include "platform/host/png_writer.h"

#include "platform/platform.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {

bool writeRgbPng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb) {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3)
        return false;
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(rgb.data() + static_cast<size_t>(y) * width * 3));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0;
}

bool writeBitmapPng(const std::string& file, const uint16_t* bits) {
    std::vector<uint8_t> rgb(kScreenPixels * 3);
    uint8_t* dst = rgb.data();
    for (int y = kScreenHeight - 1; y >= 0; --y) {
        const uint16_t* src = bits + y * kScreenWidth;
        for (int x = 0; x < kScreenWidth; ++x) {
            // Spread each 5-bit channel over 8 bits so 31 becomes 255.
            const unsigned r = (src[x] >> 10) & 31, g = (src[x] >> 5) & 31, b = src[x] & 31;
            *dst++ = static_cast<uint8_t>((r << 3) | (r >> 2));
            *dst++ = static_cast<uint8_t>((g << 3) | (g >> 2));
            *dst++ = static_cast<uint8_t>((b << 3) | (b >> 2));
        }
    }
    return writeRgbPng(file, kScreenWidth, kScreenHeight, rgb);
}

}  // namespace platform
