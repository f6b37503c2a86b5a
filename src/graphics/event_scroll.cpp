// The scroll from the screen to an event picture, two rows or two columns per frame.
#include <cstring>

#include "graphics/display_commands.h"
#include "graphics/effects_state.h"
#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "graphics/pictures.h"
#include "platform/platform.h"

namespace graphics {

namespace {

constexpr int kW = platform::kScreenWidth, kH = platform::kScreenHeight;
constexpr size_t kRowBytes = kW * sizeof(uint16_t);
constexpr size_t kScreenBytes = platform::kScreenPixels * sizeof(uint16_t);
constexpr int kStep = 2;

// The strip holds 960 rows in bitmap order: the new picture below, the old one above it.
// Each frame shows a window two rows lower, so the old picture leaves at the top while the
// new one rises from the bottom edge.
void scrollUp(uint16_t* screen, uint16_t* strip, const std::string& path) {
    std::memcpy(strip + platform::kScreenPixels, screen, kScreenBytes);
    drawbmp(0, 0, path);
    std::memcpy(strip, screen, kScreenBytes);
    for (int k = 1; k <= kH / kStep; ++k) {
        std::memcpy(screen, strip + static_cast<size_t>(kH - kStep * k) * kW, kScreenBytes);
        effectsState().presentFrame();
    }
}

// Each strip row is 1280 pixels: the old row, then the new one; each frame shows a window
// two pixels further right.
void scrollLeft(uint16_t* screen, uint16_t* strip, const std::string& path) {
    for (int y = 0; y < kH; ++y) std::memcpy(strip + y * 2 * kW, screen + y * kW, kRowBytes);
    drawbmp(0, 0, path);
    for (int y = 0; y < kH; ++y) std::memcpy(strip + y * 2 * kW + kW, screen + y * kW, kRowBytes);
    for (int k = 1; k <= kW / kStep; ++k) {
        for (int y = 0; y < kH; ++y)
            std::memcpy(screen + y * kW, strip + y * 2 * kW + kStep * k, kRowBytes);
        effectsState().presentFrame();
    }
}

}  // namespace

void eventscroll(int n, int mode, int x) {
    const std::string_view key = eventKey(n);
    if (key.empty()) {
        platform::trace("eventscroll(%d,%d,%d): no such event picture", n, mode, x);
        return;
    }
    platform::trace("eventscroll(%d,%d,%d): %.*s", n, mode, x, static_cast<int>(key.size()),
                    key.data());
    const std::string path = pictureFile(key, kEventSuffix);
    uint16_t* screen = platform::screenBits();
    uint16_t* strip = effectBuffers().scrollStrip.data();
    if (mode == 0) scrollUp(screen, strip, path);
    if (mode == 2) scrollLeft(screen, strip, path);
}

}  // namespace graphics
