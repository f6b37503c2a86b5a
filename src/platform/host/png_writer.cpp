// PNG snapshots of the off-screen bitmap, through libpng.
#include "platform/host/png_writer.h"

#include "platform/platform.h"

#include <png.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace platform {

namespace {

void appendToBuffer(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// There is nothing to flush in a vector. The function is still passed, because without one libpng
// may use its own flush, which takes the I/O pointer for a FILE*.
void noFlush(png_structp) {}

// Runs under its own setjmp with no object that needs its destructor, so a failing libpng
// call jumps out of nothing that must be freed.
bool encodeRows(png_structp png, png_infop info, std::vector<uint8_t>* out, int width,
                int height, const uint8_t* pixels, int channels) {
    // setjmp returns 0 on the first pass; a libpng error in any later step comes back here with a
    // nonzero value. The output may then be half filled, and encodePng drops it.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendToBuffer, noFlush);
    png_set_IHDR(png, info, width, height, 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(pixels + static_cast<size_t>(y) * rowBytes));
    png_write_end(png, nullptr);
    return true;
}

std::optional<std::vector<uint8_t>> encodePng(int width, int height,
                                              const std::vector<uint8_t>& bytes, int channels) {
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    // The sizes must agree exactly, because encodeRows walks the raw pointer without further
    // checks: 2 x 2 pixels of four channels need 16 bytes.
    if (width <= 0 || height <= 0 || bytes.size() != rowBytes * static_cast<size_t>(height))
        return std::nullopt;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Lives outside the function that calls setjmp, so a jump there does not skip its destructor.
    std::vector<uint8_t> out;
    const bool done =
        png && info && encodeRows(png, info, &out, width, height, bytes.data(), channels);
    // Runs on success and failure alike, also when only the first of the two structures could be
    // made.
    png_destroy_write_struct(&png, &info);
    if (!done) return std::nullopt;
    return out;
}

bool writeBytes(const std::string& file, const std::optional<std::vector<uint8_t>>& png) {
    if (!png) return false;
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(png->data(), 1, png->size(), out) == png->size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, as buffered bytes may reach the disk only then.
    return std::fclose(out) == 0 && written;
}

}  // namespace

std::optional<std::vector<uint8_t>> encodeRgbaPng(int width, int height,
                                                  const std::vector<uint8_t>& rgba) {
    return encodePng(width, height, rgba, 4);
}

bool writeRgbPng(const std::string& file, int width, int height, const std::vector<uint8_t>& rgb) {
    return writeBytes(file, encodePng(width, height, rgb, 3));
}

bool writeBitmapPng(const std::string& file, const uint16_t* bits) {
    std::vector<uint8_t> rgb(kScreenPixels * 3);
    uint8_t* dst = rgb.data();
    // The bitmap's last row in memory is the top of the picture, so rows are taken from the end:
    // the first one copied starts at pixel 479 * 640 = 306560. In the loop below, a channel of 16
    // becomes 128 | 4 = 132.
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
