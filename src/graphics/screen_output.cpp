// The date plate's shadowed text and the paint step of the main window.
#include "graphics/screen_output.h"

#include "graphics/effects_state.h"
#include "platform/platform.h"

namespace graphics {

namespace {
constexpr uint16_t kBlack = 0x0000, kWhite = 0x7FFF;
}

void shadowtext(std::string_view text) {
    platform::textOut(37, 14, text, kBlack);
    platform::textOut(35, 12, text, kWhite);
}

void paintscreen() {
    // After a fade-out the window stays black or white while the next scene is drawn.
    if (effectsState().fadeState != 0) return;
    platform::paintFromBitmap();
}

}  // namespace graphics
