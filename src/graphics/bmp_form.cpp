// The header fields a drawing never reads, judged against the one form every picture must have.
#include "graphics/bmp_form.h"

#include "resources/byte_order.h"

namespace graphics {

namespace {

// The 14-byte file header plus a 40-byte info header; the three bit-field masks, when present,
// follow from here.
constexpr size_t kInfoHeaderEnd = 54;
constexpr uint32_t kCoreHeaderBytes = 12;
constexpr uint32_t kPlainPixels = 0, kBitFields = 3;
constexpr uint32_t kRed555 = 0x7C00, kGreen555 = 0x03E0, kBlue555 = 0x001F;

// Writes exactly four digits, so 0x7E0 reads 0x07E0. Higher bits are dropped, which suits masks of
// a 16-bit pixel.
std::string hex(uint32_t v) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) s += digits[(v >> shift) & 15];
    return s;
}

// Bit fields are harmless only when their masks are the game's own 5-5-5 layout.
std::string bitFieldsProblem(std::span<const uint8_t> file, int bits) {
    // The three masks take 12 bytes, so the file must reach byte 66 before they can be read.
    if (bits != 16 || file.size() < kInfoHeaderEnd + 12)
        return "its pixels are stored in bit fields, which the game does not read";
    const uint32_t red = resources::readLe32(file.data() + 54), green = resources::readLe32(file.data() + 58), blue = resources::readLe32(file.data() + 62);
    // An empty answer lets bmpFormProblem go on to its row check. The 5-6-5 masks F800, 07E0, 001F
    // fail here on red and green.
    if (red == kRed555 && green == kGreen555 && blue == kBlue555) return "";
    return "its bit fields are red " + hex(red) + " green " + hex(green) + " blue " + hex(blue) +
           " (5-6-5 or another layout), but the game takes every pixel as 5-5-5: the colours "
           "come out wrong";
}

}  // namespace

// The first problem found is the one returned, so the order matters: signatures come first, then
// the length that makes the fixed header reads below safe, then the header kind that gives those
// fields their meaning.
std::string bmpFormProblem(std::span<const uint8_t> file, PixelBytes bytes) {
    const int wanted = static_cast<int>(bytes) * 8;
    // Comes before the BM test, which would also refuse a PNG but with a less helpful sentence.
    if (file.size() >= 8 && file[0] == 0x89 && file[1] == 'P' && file[2] == 'N' && file[3] == 'G')
        return "it is a PNG file, not a BMP: the game reads its bytes as a BMP header";
    if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return "it is not a BMP file";
    if (file.size() < kInfoHeaderEnd) return "its BMP header is cut short";
    const uint32_t header = resources::readLe32(file.data() + 14);
    if (header == kCoreHeaderBytes)
        return "it has the old 12-byte core header, whose width and height the game reads from "
               "the wrong bytes";
    // Longer info headers pass, since they begin with the same 40 bytes of fields.
    if (header < 40) return "its info header of " + std::to_string(header) + " bytes is no kind "
                            "the game reads";
    const auto height = static_cast<int32_t>(resources::readLe32(file.data() + 22));
    // Only a negative height is named here; a zero height, or a width of zero or less, is left to
    // parseBmp, which refuses both.
    if (height < 0) return "its rows are stored top-down (negative height), which the game "
                           "does not read";
    const int bits = static_cast<int>(resources::readLe16(file.data() + 28));
    const uint32_t compression = resources::readLe32(file.data() + 30);
    if (bits != wanted)
        return "it has " + std::to_string(bits) + " bits a pixel, but the game reads this "
               "picture as " + std::to_string(wanted) + "-bit " +
               (wanted == 16 ? "5-5-5" : "blue-green-red");
    if (compression == kBitFields) {
        // Bit fields in the 5-5-5 layout hold the same words as plain pixels, so they fall through
        // to the row check.
        if (auto problem = bitFieldsProblem(file, bits); !problem.empty()) return problem;
    } else if (compression != kPlainPixels) {
        return "its pixels are compressed (compression " + std::to_string(compression) +
               "), but the game reads them as they are stored";
    }
    const auto width = static_cast<int32_t>(resources::readLe32(file.data() + 18));
    // A negative width counts as 0 here, or the cast would make it an enormous row.
    const uint64_t rowBytes = static_cast<uint64_t>(width > 0 ? width : 0) * (wanted / 8);
    // Rounds up to a multiple of four: 639 pixels of 16 bits take 1278 bytes, padded to 1280.
    const uint64_t padded = (rowBytes + 3) & ~uint64_t{3};
    const uint64_t offset = resources::readLe32(file.data() + 10);
    // The header does not tell padded rows from packed ones, so the file's length decides. At
    // 639x480 with offset 54, packed 16-bit rows end at 613494 and padded ones at 614454; a file
    // that reaches the second figure is taken as padded. Widths whose rows already fill whole
    // groups of four bytes need no test.
    if (padded != rowBytes && height > 0 &&
        file.size() >= offset + padded * static_cast<uint64_t>(height))
        return "its " + std::to_string(width) + "-pixel rows are padded to 4 bytes, but the game "
               "reads rows without padding: it would draw the picture sheared";
    return "";
}

}  // namespace graphics
