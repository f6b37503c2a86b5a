// BMP writers for the generated pictures of the demo medium.
#include "medium/bmp_file.h"

#include "file_io.h"

namespace vmtool {

namespace {

// Builds uncompressed BMP files of 8, 16 or 24 bits per pixel in memory and returns the result of
// writing each in one call. A writer first takes the headers from header, then appends the pixel
// rows from the bottom one up, as BMP expects for a positive height. Numbers go out low byte first
// through put16 and put32, whatever the host's byte order. The pixel vectors are indexed without a
// size check, so they must hold at least width times height entries.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The two headers take 14 + 40 = 54 bytes, and the pixels start after them and the colour table.
// With 256 * 4 table bytes that is offset 1078, and the colour counts become 1024 / 4 = 256.
std::vector<uint8_t> header(int width, int height, int bits, uint32_t imageBytes,
                            uint32_t tableBytes = 0) {
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + tableBytes + imageBytes);
    put32(out, 0);
    put32(out, 54 + tableBytes);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<uint32_t>(bits));
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, tableBytes / 4);
    put32(out, tableBytes / 4);
    return out;
}

}  // namespace

bool writeBmp8(const std::string& file, int width, int height, const std::vector<uint8_t>& indices,
               const std::vector<uint32_t>& palette) {
    auto out = header(width, height, 8, static_cast<uint32_t>(width * height), 256 * 4);
    // The table has 256 entries whatever the palette's length: missing ones are 0 and extra ones
    // are left out. A colour 0x00RRGGBB comes out as blue, green, red, 0.
    for (size_t i = 0; i < 256; ++i) put32(out, i < palette.size() ? palette[i] : 0);
    for (int y = height - 1; y >= 0; --y) {
        const auto row = indices.begin() + static_cast<long>(y) * width;
        out.insert(out.end(), row, row + width);
    }
    return writeFile(file, out);
}

bool writeBmp16(const std::string& file, int width, int height,
                const std::vector<uint16_t>& pixels) {
    // Rounds the row up to a multiple of four bytes: width 5 gives (10 + 3) & ~3 = 12.
    const int stride = (width * 2 + 3) & ~3;
    auto out = header(width, height, 16, static_cast<uint32_t>(stride * height));
    const size_t start = out.size();
    // Zero-fills the whole image first, so the padding bytes the loop skips are already set.
    out.resize(start + static_cast<size_t>(stride) * height, 0);
    for (int y = height - 1, row = 0; y >= 0; --y, ++row) {
        uint8_t* to = out.data() + start + static_cast<size_t>(row) * stride;
        const uint16_t* from = pixels.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            to[2 * x] = static_cast<uint8_t>(from[x] & 0xFF);
            to[2 * x + 1] = static_cast<uint8_t>(from[x] >> 8);
        }
    }
    return writeFile(file, out);
}

bool writeBmp24(const std::string& file, int width, int height,
                const std::vector<uint32_t>& pixels) {
    const int stride = (width * 3 + 3) & ~3;
    auto out = header(width, height, 24, static_cast<uint32_t>(stride * height));
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            out.push_back(p & 0xFF);
            out.push_back((p >> 8) & 0xFF);
            out.push_back((p >> 16) & 0xFF);
        }
        // Width 5 has 15 bytes of pixels and a stride of 16, so one zero is added; the image size
        // in the header counts these bytes too.
        for (int pad = width * 3; pad < stride; ++pad) out.push_back(0);
    }
    return writeFile(file, out);
}

}  // namespace vmtool
