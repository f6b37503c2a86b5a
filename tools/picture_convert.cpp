// Converting pictures into the game's forms: sizes and keys from the engine's kind table,
// the game's own reader for every BMP read, rows written as the game takes them.
#include "picture_convert.h"

#include <algorithm>

#include "graphics/bmp.h"
#include "graphics/bmp_form.h"
#include "graphics/pixel555.h"
#include "graphics/sysimages.h"

namespace vmtool {

namespace {

constexpr size_t kHeaderBytes = 54;
constexpr int kOpaqueFrom = 128;  // alpha from which a pixel counts as drawn

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A BMP with the 40-byte info header, pixels right after it, rows bottom-up without padding:
// the game takes W x H consecutive pixels.
std::vector<uint8_t> bmpFile(int width, int height, graphics::PixelBytes bytes,
                             const std::vector<uint8_t>& rowsBottomUp) {
    std::vector<uint8_t> out{'B', 'M'};
    const auto pixelBytes = static_cast<uint32_t>(rowsBottomUp.size());
    put(out, static_cast<uint32_t>(kHeaderBytes) + pixelBytes, 4);
    put(out, 0, 4);
    put(out, kHeaderBytes, 4);
    put(out, 40, 4);
    put(out, static_cast<uint32_t>(width), 4);
    put(out, static_cast<uint32_t>(height), 4);
    put(out, 1, 2);
    put(out, static_cast<uint32_t>(bytes) * 8, 2);
    put(out, 0, 4);
    put(out, pixelBytes, 4);
    put(out, 2835, 4);
    put(out, 2835, 4);
    put(out, 0, 4);
    put(out, 0, 4);
    out.insert(out.end(), rowsBottomUp.begin(), rowsBottomUp.end());
    return out;
}

uint8_t spread(unsigned channel5) { return static_cast<uint8_t>(channel5 << 3 | channel5 >> 2); }

// A BMP read with the game's reader into RGBA, top row first; black is see-through if keyed.
bool decodeBmp(std::span<const uint8_t> bmp, graphics::PixelBytes bytes,
               const graphics::BmpTarget& target, bool keyed, platform::RgbaPicture& out,
               std::string& problem) {
    auto picture =
        graphics::parseBmp(std::vector<uint8_t>(bmp.begin(), bmp.end()), bytes, target, problem);
    if (!picture) return false;
    std::vector<uint16_t> pixels(picture->pixelCount());
    if (bytes == graphics::PixelBytes::Sixteen)
        graphics::copyPixels16(*picture, pixels);
    else
        graphics::convertPixels24(*picture, pixels);
    out.width = picture->width;
    out.height = picture->height;
    out.rgba.assign(pixels.size() * 4, 0);
    // Stored rows run bottom-up; the PNG's run top-down.
    for (int y = 0; y < out.height; ++y) {
        const uint16_t* row = pixels.data() + static_cast<size_t>(out.height - 1 - y) * out.width;
        uint8_t* to = out.rgba.data() + static_cast<size_t>(y) * out.width * 4;
        for (int x = 0; x < out.width; ++x, to += 4) {
            const uint16_t v = row[x];
            to[0] = spread(v >> 10 & 31);
            to[1] = spread(v >> 5 & 31);
            to[2] = spread(v & 31);
            to[3] = keyed && v == 0 ? 0 : 255;
        }
    }
    return true;
}

// The slot's size for a picture of w x h, or false with the reason when it cannot fit.
bool slotSize(const graphics::PictureSlot& slot, int w, int h, int& width, int& height,
              std::string& problem) {
    const std::string given = std::to_string(w) + "x" + std::to_string(h);
    const std::string kind(slot.kind->name);
    if (slot.kind->rule == graphics::SizeRule::WithinBuffer) {
        if (static_cast<size_t>(w) * static_cast<size_t>(h) > graphics::kMaskPixels) {
            problem = "the picture is " + given + "; a " + kind + " picture holds at most " +
                      std::to_string(graphics::kMaskPixels) + " pixels";
            return false;
        }
        width = w;
        height = h;
        return true;
    }
    if (w > slot.width || h > slot.height) {
        problem = "the picture is " + given + ", larger than the " + std::to_string(slot.width) +
                  "x" + std::to_string(slot.height) + " a " + kind + " picture is drawn at";
        return false;
    }
    const bool own = slot.kind->rule == graphics::SizeRule::AtMost;
    width = own ? w : slot.width;
    height = own ? h : slot.height;
    return true;
}

// One RGBA pixel as the game's 5-5-5 value. Black stays for the key alone in a keyed slot: it
// moves to its nearest other colour, one step up in its strongest channel.
uint16_t toPixel(const uint8_t* p, bool keyed, ImportedPicture& out) {
    const uint16_t v = graphics::Pixel555::pack(p[0] >> 3, p[1] >> 3, p[2] >> 3);
    if (!keyed || v != 0) return v;
    ++out.movedOffKey;
    if (p[0] > p[1] && p[0] > p[2]) return graphics::Pixel555::pack(1, 0, 0);
    if (p[1] > p[2]) return graphics::Pixel555::pack(0, 1, 0);
    return graphics::Pixel555::pack(0, 0, 1);
}

void storePixel(std::vector<uint8_t>& rows, const uint8_t* p, const graphics::PictureSlot& slot,
                ImportedPicture& out) {
    const bool drawn = p[3] >= kOpaqueFrom;
    if (!drawn) (slot.keyed ? out.keyPixels : out.blackened) += 1;
    if (slot.kind->bytes == graphics::PixelBytes::TwentyFour) {
        for (int c = 2; c >= 0; --c) rows.push_back(drawn ? p[c] : 0);
        return;
    }
    const uint16_t v = drawn ? toPixel(p, slot.keyed, out) : 0;
    rows.push_back(static_cast<uint8_t>(v));
    rows.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

bool readSourcePicture(std::span<const uint8_t> file, const graphics::PictureSlot& slot,
                       platform::RgbaPicture& picture, std::string& problem) {
    if (platform::looksLikePng(file)) {
        auto decoded = platform::decodePng(file, problem);
        if (!decoded) return false;
        picture = std::move(*decoded);
        return true;
    }
    const graphics::PixelBytes bytes = file.size() >= 30 && file[28] == 24
                                           ? graphics::PixelBytes::TwentyFour
                                           : graphics::PixelBytes::Sixteen;
    if (auto form = graphics::bmpFormProblem(file, bytes); !form.empty()) {
        problem = "neither a PNG nor a BMP the game reads: " + form;
        return false;
    }
    return decodeBmp(file, bytes, graphics::kWorkImageTarget, slot.keyed, picture, problem);
}

bool importPicture(const platform::RgbaPicture& picture, const graphics::PictureSlot& slot,
                   ImportedPicture& out, std::string& problem) {
    int width = 0, height = 0;
    if (!slotSize(slot, picture.width, picture.height, width, height, problem)) return false;
    out = {};
    out.width = width;
    out.height = height;
    out.placed = width != picture.width || height != picture.height;
    // A smaller picture stands on the slot's lower edge, centred; the rest is black.
    const int left = (width - picture.width) / 2;
    const int top = height - picture.height;
    const uint8_t none[4] = {0, 0, 0, 0};
    std::vector<uint8_t> rows;
    rows.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x - left, sy = y - top;
            const bool inside = sx >= 0 && sx < picture.width && sy >= 0 && sy < picture.height;
            const uint8_t* p = inside ? picture.rgba.data() +
                                            (static_cast<size_t>(sy) * picture.width + sx) * 4
                                      : none;
            storePixel(rows, p, slot, out);
        }
    }
    out.bmp = bmpFile(width, height, slot.kind->bytes, rows);
    return true;
}

bool exportPicture(std::span<const uint8_t> bmp, const graphics::PictureSlot& slot,
                   platform::RgbaPicture& out, std::string& problem) {
    return decodeBmp(bmp, slot.kind->bytes, graphics::bufferOf(*slot.kind), slot.keyed, out,
                     problem);
}

}  // namespace vmtool
