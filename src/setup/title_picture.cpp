// Reading and tiling the installer's title picture.
#include "setup/title_picture.h"

#include "platform/platform.h"

namespace setup {
namespace {

// Turns a BMP file into a palette and rows of colour indices, and those into a full screen of
// indices. openTitlePicture reads the file under a size limit, parseTitlePicture checks the
// headers before it copies anything, and tileTitle repeats the picture. Rows stay bottom first
// until tileTitle flips them, and its result still needs the palette to become colours.
constexpr size_t kFileHeaderBytes = 14;
constexpr size_t kInfoHeaderBytes = 40;
constexpr size_t kColourTableBytes = 256 * 4;
// A title larger than this is not a picture we are meant to show.
constexpr size_t kMaxFileBytes = 32 * 1024 * 1024;

// Joins the bytes lowest first, so host byte order and alignment do not matter. The caller makes
// sure that at + 3 lies inside b.
uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

}  // namespace

std::optional<TitlePicture> openTitlePicture(const std::string& hostFile) {
    std::vector<uint8_t> file;
    if (platform::readHostFile(hostFile, kMaxFileBytes, file) != platform::ReadStatus::Ok)
        return std::nullopt;
    return parseTitlePicture(file);
}

std::optional<TitlePicture> parseTitlePicture(const std::vector<uint8_t>& file) {
    if (file.size() < kFileHeaderBytes) return std::nullopt;
    // The reader keeps what the size field names after the file header, no more.
    const uint64_t declared = read32(file, 2);
    // At least 14 + 40 = 54 bytes must be present before the information header's fields are read.
    if (declared < kFileHeaderBytes + kInfoHeaderBytes || declared > file.size())
        return std::nullopt;
    const size_t size = size_t(declared);
    const size_t info = kFileHeaderBytes;
    const int32_t width = int32_t(read32(file, info + 4));
    const int32_t height = int32_t(read32(file, info + 8));
    const uint16_t bits = uint16_t(file[info + 14] | file[info + 15] << 8);
    // With 8 bits per pixel, a width divisible by 4 means the rows carry no padding, so the pixels
    // can be copied as one block. A negative height, which marks a top-down BMP, is refused.
    if (read32(file, info) != kInfoHeaderBytes || bits != 8 || width <= 0 || width % 4 != 0 ||
        height <= 0)
        return std::nullopt;
    const size_t table = info + kInfoHeaderBytes;
    // 64 bits keep the product from overflowing. A 640 x 480 picture needs 54 + 1024 + 307200 =
    // 308278 bytes.
    const uint64_t pixelBytes = uint64_t(width) * uint64_t(height);
    if (table + kColourTableBytes + pixelBytes > size) return std::nullopt;
    TitlePicture picture;
    picture.width = width;
    picture.height = height;
    // The file stores each colour as blue, green, red and a fourth byte that is skipped.
    for (size_t i = 0; i < 256; ++i)
        picture.palette[i] = {file[table + 4 * i + 2], file[table + 4 * i + 1], file[table + 4 * i]};
    const auto pixels = file.begin() + long(table + kColourTableBytes);
    picture.rows.assign(pixels, pixels + long(pixelBytes));
    return picture;
}

std::vector<uint8_t> tileTitle(const TitlePicture& picture, int width, int height) {
    std::vector<uint8_t> screen(size_t(width) * size_t(height), 0);
    // Also keeps the remainders below from dividing by zero.
    if (picture.width <= 0 || picture.height <= 0) return screen;
    for (int y = 0; y < height; ++y) {
        // With a picture 100 rows high, screen rows 0 and 100 both read stored row 99, the
        // picture's top.
        const int fromTop = y % picture.height;
        const uint8_t* row =
            picture.rows.data() + size_t(picture.height - 1 - fromTop) * size_t(picture.width);
        uint8_t* to = screen.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) to[x] = row[x % picture.width];
    }
    return screen;
}

}  // namespace setup
