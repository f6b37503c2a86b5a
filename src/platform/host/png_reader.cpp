// PNG decoding through libpng, from a buffer in memory, every failure turned into a message.
#include "platform/host/png_reader.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr size_t kSignatureBytes = 8;

struct Source {
    std::span<const uint8_t> bytes;
    size_t at = 0;
};

// libpng reports a fault through this and then jumps back to the setjmp of decodePng; the
// message is kept for the caller.
struct Failure {
    char message[128] = "";
    bool tooLarge = false;  // libpng warns of a side over the limit before it fails
};

void readFromSource(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->at) png_error(png, "the file ends too early");
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

void onError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
    if (std::strstr(message, "exceeds user limit"))
        static_cast<Failure*>(png_get_error_ptr(png))->tooLarge = true;
}

// Every colour type and depth becomes 8-bit RGBA: palettes and grey expanded, tRNS made into
// alpha, 16-bit channels cut to their high byte, opaque pictures given a full alpha.
void askForRgba(png_structp png, png_infop info) {
    const int type = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// Each libpng step runs under its own setjmp and holds no object with a destructor, so the
// jump out of a failing libpng call skips nothing that must be freed.
bool readInfo(png_structp png, png_infop info, Source* source) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, source, readFromSource);
    png_set_user_limits(png, kLargestPngSide, kLargestPngSide);
    png_read_info(png, info);
    askForRgba(png, info);
    return true;
}

bool readPixels(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

std::optional<RgbaPicture> decodeWith(png_structp png, png_infop info,
                                      std::span<const uint8_t> bytes, const Failure& failure,
                                      std::string& problem) {
    Source source{bytes};
    if (!readInfo(png, info, &source)) {
        problem = failure.tooLarge
                      ? "the PNG is more than " + std::to_string(kLargestPngSide) +
                            " pixels wide or high, far larger than any picture of the game"
                      : "damaged PNG: " + std::string(failure.message);
        return std::nullopt;
    }
    RgbaPicture picture;
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) {
        problem = "damaged PNG: rows of " + std::to_string(png_get_rowbytes(png, info)) +
                  " bytes where " + std::to_string(rowBytes) + " were expected";
        return std::nullopt;
    }
    picture.rgba.resize(rowBytes * static_cast<size_t>(picture.height));
    std::vector<png_bytep> rows(static_cast<size_t>(picture.height));
    for (size_t y = 0; y < rows.size(); ++y) rows[y] = picture.rgba.data() + y * rowBytes;
    if (!readPixels(png, rows.data())) {
        problem = "damaged PNG: " + std::string(failure.message);
        return std::nullopt;
    }
    return picture;
}

}  // namespace

bool looksLikePng(std::span<const uint8_t> bytes) {
    return bytes.size() >= kSignatureBytes && png_sig_cmp(bytes.data(), 0, kSignatureBytes) == 0;
}

std::optional<RgbaPicture> decodePng(std::span<const uint8_t> bytes, std::string& problem) {
    if (!looksLikePng(bytes)) {
        problem = "not a PNG file (no PNG signature)";
        return std::nullopt;
    }
    Failure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        problem = "no memory to decode the PNG";
        return std::nullopt;
    }
    auto picture = decodeWith(png, info, bytes, failure, problem);
    png_destroy_read_struct(&png, &info, nullptr);
    return picture;
}

}  // namespace platform
