// The wait icon's picture and the background it animates over.
#include "graphics/wait_icon.h"

#include <array>
#include <cstdint>

#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "graphics/picture_kinds.h"
#include "graphics/pictures.h"
#include "platform/platform.h"
#include "platform/screen_rects.h"

namespace graphics {

namespace {

// The icon at bitmap (564, 24), bottom-up; in window coordinates (564, 424) to (596, 456).
constexpr int kIconSize = 32;
constexpr platform::BitmapRect kIcon{564, 24, kIconSize, kIconSize};

struct WaitIconBackground {
    std::array<uint16_t, kIconSize * kIconSize> pixels{};
    bool saved = false;
};

// Constructed on the first call, so the record can be reached even while other namespace-scope
// objects are still being initialised.
WaitIconBackground& background() {
    static WaitIconBackground instance;
    return instance;
}

}  // namespace

// Call this while no icon is on the bitmap, or the icon's own pixels become the background that
// later frames restore.
void saveWaitIconBackground() {
    auto& b = background();
    getrect(kIcon, b.pixels);
    b.saved = true;
}

void resetWaitIconBackground() { background() = WaitIconBackground{}; }

void drawWaitIcon(int guide, int frame) {
    const auto& b = background();
    // The icon is drawn with a transparent key, so without this step the previous frame would show
    // through wherever the new one is transparent.
    if (b.saved) putrect(kIcon, b.pixels);
    drawbmpkey(kIcon.x, kIcon.y, waitIconFile(guide, frame));
    platform::invalidateRect(platform::toWindow(kIcon));
}

namespace {
size_t statePictureBytes(const WaitIconBackground& b) { return sizeof b.pixels; }

void hashState(core::StateHasher& h, const WaitIconBackground& b) { h.values(b.pixels, b.saved); }

// The initialiser runs for its side effect of entering the record at start-up; nothing reads the
// constant itself.
[[maybe_unused]] const bool entered = core::enterCourseRecord<&background>(
    "graphics.wait_icon", core::StateFloor::Graphics, resetWaitIconBackground);
}  // namespace

}  // namespace graphics
