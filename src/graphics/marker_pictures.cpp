// Map marker pictures: stretched onto the bitmap through the shared mask, AND then OR.
#include <algorithm>
#include <cmath>

#include "core/run_report.h"
#include "graphics/bitmap.h"
#include "graphics/bmp.h"
#include "graphics/pictures.h"
#include "graphics/sysimages.h"

namespace graphics {

namespace {

// The marker is stretched from its own info header, so that header must be there whole.
constexpr size_t kInfoHeaderEnd = 54;

// Stretches a W x H picture (bottom row stored first) to dw x dh pixels at window position
// (x, y) by nearest source pixel, combining each with the bitmap pixel below it. Only the
// part inside the bitmap is visited, however large the zoom.
template <class Combine>
void stretch(const uint16_t* pixels, int w, int h, int x, int y, int64_t dw, int64_t dh,
             Combine combine) {
    uint16_t* screen = platform::screenBits();
    const int64_t firstRow = std::max<int64_t>(0, -y), endRow = std::min<int64_t>(dh, kHeight - y);
    const int64_t firstCol = std::max<int64_t>(0, -x), endCol = std::min<int64_t>(dw, kWidth - x);
    for (int64_t dy = firstRow; dy < endRow; ++dy) {
        const int64_t sourceTopRow = dy * h / dh;
        const uint16_t* src = pixels + (h - 1 - sourceTopRow) * w;
        uint16_t* row = screen + platform::bitmapRow(static_cast<int>(y + dy)) * kWidth;
        for (int64_t dx = firstCol; dx < endCol; ++dx)
            row[x + dx] = combine(row[x + dx], src[dx * w / dw]);
    }
}

void drawMarkerScaled(int x, int y, double zoom, const std::string& path) {
    const auto picture = readBmp(path, PixelBytes::Sixteen, {kMaskPixels});
    if (!picture) return;
    if (picture->file.size() < kInfoHeaderEnd || bmpBitCount(*picture) != 16) {
        platform::trace("marker %s: not a 16-bit picture with a whole info header; not drawn",
                        path.c_str());
        core::notePictureRefused(path, "not a 16-bit picture with a whole info header");
        return;
    }
    const int w = picture->width, h = picture->height;
    const auto dw = static_cast<int64_t>(std::trunc(w * zoom));
    const auto dh = static_cast<int64_t>(std::trunc(h * zoom * 2));
    if (dw <= 0 || dh <= 0) return;
    std::array<uint16_t, kMaskPixels> markerPixels{};
    copyPixels16(*picture, markerPixels);
    stretch(sysImages().maskImage.data(), w, h, x, y, dw, dh,
            [](uint16_t d, uint16_t s) { return static_cast<uint16_t>(d & s); });
    stretch(markerPixels.data(), w, h, x, y, dw, dh,
            [](uint16_t d, uint16_t s) { return static_cast<uint16_t>(d | s); });
}

}  // namespace

void drawmarker(int x, int y, const std::string& path) {
    drawMarkerScaled(x, y, 1.0, path);
    capturePending();
}

void drawmarkerzoom(int x, int y, int grow, const std::string& path) {
    double zoom = 1.0 + grow / 10.0;
    if (zoom < 0) zoom = 1.0;
    drawMarkerScaled(x, y, zoom, path);
}

}  // namespace graphics
