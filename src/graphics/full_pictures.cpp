// Pictures that cover the whole screen: event pictures, opening, title and ending pictures.
// While one is shown the frame tick leaves the layers alone.
#include <string>

#include "graphics/display_commands.h"
#include "graphics/display_conditions.h"
#include "graphics/effects.h"
#include "graphics/effects_state.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "graphics/pictures.h"
#include "platform/platform.h"

namespace graphics {

namespace {
std::string systemPicture(std::string_view name) { return "SYSTEM\\" + std::string(name); }
}  // namespace

void ecg(int n) {
    const std::string_view key = eventKey(n);
    if (key.empty()) {
        platform::trace("ecg(%d): no such event picture", n);
        return;
    }
    platform::trace("ecg(%d): %.*s", n, static_cast<int>(key.size()), key.data());
    if (!eventMode()) return;
    setdatelayer(0);
    setcglayer(0);
    setbglayer(0);
    fullPicture() = true;
    // The black picture ends a held fade-out: the window shows the bitmap again.
    if (n == kBlackEventPicture) effectsState().fadeState = 0;
    drawbmp(0, 0, pictureFile(key, kEventSuffix));
}

void opcg(std::string_view name) {
    platform::trace("opcg(%.*s)", static_cast<int>(name.size()), name.data());
    fullPicture() = true;
    drawbmp(0, 0, systemPicture(name));
}

void fin() {
    platform::trace("fin()");
    fullPicture() = true;
    drawbmp(0, 0, "SYSTEM\\ENDX.BMP");
    fadein(60);
}

void edcg(std::string_view picture, std::string_view background) {
    platform::trace("edcg(%.*s, %.*s)", static_cast<int>(picture.size()), picture.data(),
                    static_cast<int>(background.size()), background.data());
    fullPicture() = true;
    drawbmp(0, 0, systemPicture(background));
    drawbmp(64, 144, systemPicture(picture));
    fadein(0);
}

}  // namespace graphics
