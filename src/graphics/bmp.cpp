// Reading BMP files: every field the game uses is checked before a pixel is touched.
#include "graphics/bmp.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/run_report.h"
#include "platform/platform.h"

namespace graphics {

namespace {

// 16-bit pixels are copied as stored, which needs a little-endian host.
static_assert(std::endian::native == std::endian::little);

// The pixel offset (at 10), width (18) and height (22) are the last fields read.
constexpr size_t kHeaderBytes = 26;
// No picture of the game comes near this; it keeps a wrong name from reading a huge file.
constexpr size_t kLargestFile = 16u << 20;

// Widens each byte before shifting: a plain uint8_t would promote to int, and a top byte of 0x80
// or more would not fit there after the shift by 24. Nothing here checks the range, so the caller
// must know that at + 3 lies inside the file. Bytes 36 04 00 00 (hex) give 0x0436.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace

std::optional<BmpPicture> parseBmp(std::vector<uint8_t> file, PixelBytes bytes,
                                   const BmpTarget& target, std::string& problem) {
    // Covers every le32 below: the last one, the height at 22, ends with byte 25.
    if (file.size() < kHeaderBytes) {
        problem = "only " + std::to_string(file.size()) + " bytes, too short for a BMP header";
        return std::nullopt;
    }
    const uint32_t offset = le32(file, 10);
    const auto width = static_cast<int32_t>(le32(file, 18));
    const auto height = static_cast<int32_t>(le32(file, 22));
    if (width <= 0 || height <= 0) {
        problem = "size " + std::to_string(width) + "x" + std::to_string(height) +
                  " is not a picture (width and height must be positive)";
        return std::nullopt;
    }
    // Both factors are known to be positive by now, so the casts cannot turn a negative size into
    // a huge one, and the 64-bit product cannot wrap.
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // The pixel count alone would let a 1280x240 picture into a 640x480 buffer, since both have
    // 307200 pixels. With the default maxWidth this test never refuses.
    if (width > target.maxWidth) {
        problem = "size " + size + " is wider than the " + std::to_string(target.maxWidth) +
                  "-pixel rows of its buffer";
        return std::nullopt;
    }
    if (pixels > target.pixels) {
        problem = "size " + size + " is larger than its buffer of " +
                  std::to_string(target.pixels) + " pixels";
        return std::nullopt;
    }
    // The sum is 64-bit, so a large offset cannot wrap round to a small end. A 640x480 picture of
    // 16-bit pixels at offset 54 ends at 614454; a longer file passes too, its extra bytes
    // ignored.
    const uint64_t end = offset + pixels * static_cast<uint64_t>(bytes);
    if (end > file.size()) {
        problem = "the file has " + std::to_string(file.size()) + " bytes, but its " +
                  std::to_string(width) + "x" + std::to_string(height) + " pixels end at byte " +
                  std::to_string(end);
        return std::nullopt;
    }
    BmpPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixelOffset = offset;
    // Moved last, after every use of file.size(). pixelOffset is an index rather than a pointer,
    // so it stays valid in the new owner.
    picture.file = std::move(file);
    return picture;
}

std::optional<BmpPicture> readBmp(const std::string& path, PixelBytes bytes,
                                  const BmpTarget& target) {
    auto file = platform::readWholeFile(path, kLargestFile);
    if (!file) {
        platform::trace("picture %s: missing, unreadable or over %zu bytes; not drawn",
                        path.c_str(), kLargestFile);
        core::notePictureMissing(path);
        return std::nullopt;
    }
    std::string problem;
    auto picture = parseBmp(std::move(*file), bytes, target, problem);
    if (!picture) {
        platform::trace("picture %s: %s; not drawn", path.c_str(), problem.c_str());
        // A refused picture is reported with its reason, apart from the missing ones above, which
        // never reach parseBmp and have no problem text.
        core::notePictureRefused(path, problem);
    }
    return picture;
}

// The picture must have been parsed as PixelBytes::Sixteen, because that check is what keeps the
// read inside the file. A shorter out receives only the first pixels.
void copyPixels16(const BmpPicture& picture, std::span<uint16_t> out) {
    const size_t count = std::min(picture.pixelCount(), out.size());
    std::memcpy(out.data(), picture.file.data() + picture.pixelOffset, count * sizeof(uint16_t));
}

// Needs a picture parsed as PixelBytes::TwentyFour, as it reads three bytes a pixel. The bytes
// 255, 128, 8 become blue 31, green 16, red 1.
void convertPixels24(const BmpPicture& picture, std::span<uint16_t> out) {
    const size_t count = std::min(picture.pixelCount(), out.size());
    const uint8_t* p = picture.file.data() + picture.pixelOffset;
    for (size_t i = 0; i < count; ++i, p += 3) out[i] = convert24(p[0], p[1], p[2]);
}

// The field lies beyond the 26 bytes parseBmp insists on, so the size is tested again here; 0
// means the file is too short to tell.
int bmpBitCount(const BmpPicture& picture) {
    const auto& f = picture.file;
    return f.size() >= 30 ? f[28] | f[29] << 8 : 0;
}

}  // namespace graphics
