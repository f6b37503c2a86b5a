// Fuzzes the BMP reader: arbitrary bytes judged for their form and read as a 16-bit and a
// 24-bit picture for each kind of buffer a picture goes to, drawn through the work image,
// then as a marker drawn at a few zooms.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bmp.h"
#include "graphics/bmp_form.h"
#include "graphics/pictures.h"
#include "graphics/sysimages.h"
#include "scratch_folder.h"

namespace {

// Every buffer the game reads pictures into.
constexpr graphics::BmpTarget kTargets[] = {graphics::kWorkImageTarget,
                                            {graphics::kWallPixels},
                                            {graphics::kPlateWidth * graphics::kPlateRows},
                                            {graphics::kMaskPixels}};

void readAs(const std::vector<uint8_t>& bytes, graphics::PixelBytes format) {
    // The form check reads header fields the drawing never looks at, of any file.
    (void)graphics::bmpFormProblem(bytes, format);
    for (const auto& target : kTargets) {
        std::string problem;
        auto picture = graphics::parseBmp(bytes, format, target, problem);
        if (!picture) {
            if (problem.empty()) __builtin_trap();
            continue;
        }
        if (picture->pixelCount() > target.pixels || picture->width > target.maxWidth)
            __builtin_trap();
        // One buffer as large as the largest target, made once: inputs are many and small.
        static std::vector<uint16_t> buffer(graphics::kWorkImageTarget.pixels);
        const std::span<uint16_t> out(buffer.data(), target.pixels);
        if (format == graphics::PixelBytes::Sixteen)
            graphics::copyPixels16(*picture, out);
        else
            graphics::convertPixels24(*picture, out);
    }
}

// A picture the work image takes is drawn the ways the game draws it, at a corner and off
// the screen's edges, so that a tall or wide one must be clipped by the copies.
void drawAsWorkImage(const std::vector<uint8_t>& bytes) {
    std::string problem;
    const auto picture = graphics::parseBmp(bytes, graphics::PixelBytes::Sixteen,
                                            graphics::kWorkImageTarget, problem);
    if (!picture) return;
    graphics::copyPixels16(*picture, graphics::bitmapState().workImage);
    const int w = picture->width, h = picture->height;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{-w / 2, 470}, std::pair{630, -h / 2}}) {
        graphics::putimage(x, y, w, h, false, false);
        graphics::putimage(x, y, w, h, true, false);
        graphics::putimage2x(x, y, w, h);
    }
}

// The markers are opened by a path, so the bytes go to a file in a scratch folder in memory.
const std::string& markerPath() {
    static const std::string path = (fuzz::freshScratchFolder("bmp") / "MARKER.BMP").string();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    readAs(bytes, graphics::PixelBytes::Sixteen);
    readAs(bytes, graphics::PixelBytes::TwentyFour);
    drawAsWorkImage(bytes);
    {
        std::ofstream out(markerPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const int x = size > 0 ? static_cast<int8_t>(data[0]) * 6 : 0;
    const int y = size > 1 ? static_cast<int8_t>(data[1]) * 4 : 0;
    graphics::drawmarker(x, y, markerPath());
    // A zoom below nothing (drawn unzoomed), a shrink and a growth past the screen; each
    // reads the file again, so no more of them than that.
    for (int grow : {-25, -3, 40}) graphics::drawmarkerzoom(x, y, grow, markerPath());
    return 0;
}
