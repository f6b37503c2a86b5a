// Background, character and wall commands, and the way back from a full-screen picture.
#include "graphics/display_commands.h"
#include "graphics/display_conditions.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "graphics/pictures.h"
#include "platform/platform.h"

namespace graphics {

void dispbg(int n) {
    if (n < 0) {
        platform::trace("dispbg(%d)", n);
        return;
    }
    const std::string_view key = isNight() ? nightBgKey(n) : dayBgKey(n);
    if (key.empty()) {
        platform::trace("dispbg(%d): no such background", n);
        return;
    }
    platform::trace("dispbg(%d):%.*s", n, static_cast<int>(key.size()), key.data());
    // The number is stored ahead of the event-mode return, so the last background is recorded even
    // when nothing is drawn. A negative number or an unknown key has already returned and leaves
    // the stored value alone.
    core::setWork(core::kWorkLastBackground, n);
    if (eventMode()) return;
    if (fullPicture()) dispframe();
    setbgname(requestedName(key, kBackgroundSuffix));
    drawbmp(64, 76, pictureFile(key, kBackgroundSuffix));
}

void bg(int n) {
    platform::trace("bg() ");
    dispbg(n);
}

void dispplacebg(int n) {
    platform::trace("dispplacebg() ");
    dispbg(n);
}

// A negative number means no character: it is still stored as the last one, then the character
// layer is switched off. A number from 0 up without a picture returns before anything is stored or
// drawn.
void dispcg(int n) {
    const std::string_view key = cgKey(n);
    if (n < 0) {
        platform::trace("dispcg(%d)", n);
    } else if (key.empty()) {
        platform::trace("dispcg(%d): no such character picture", n);
        return;
    } else {
        platform::trace("dispcg(%d):%.*s", n, static_cast<int>(key.size()), key.data());
    }
    core::setWork(core::kWorkLastCharacter, n);
    if (eventMode()) return;
    if (fullPicture()) dispframe();
    if (n < 0) {
        setcglayer(0);
        return;
    }
    setcgname(requestedName(key, kCharacterSuffix));
    auto& l = layerState();
    l.wallDirty = 1;
    l.bgDirty = 1;
    l.dateShown.clear();
    // The whole scene at once, bottom to top; the date plate follows on the next frame.
    kabe();
    drawbglayer();
    drawcglayer();
    setcglayer(1);
}

void cg(int n, int) {
    platform::trace("cg() ");
    dispcg(n);
}

void raiseCgDirty() { layerState().cgDirty = 1; }

void kabe() {
    platform::trace("kabe()");
    if (eventMode()) return;
    if (fullPicture()) dispframe();
    drawwall();
}

// Clears the flag directly instead of going through dispframe, which would switch the three layers
// on again.
void kabe2() {
    platform::trace("kabe2()");
    setcglayer(0);
    setbglayer(0);
    setdatelayer(0);
    fullPicture() = false;
    loadwall("SYSTEM\\BADENDX2.BMP");
}

void gcls() { platform::trace("gcls()"); }

void dispframe() {
    platform::trace("dispframe()");
    if (eventMode() || !fullPicture()) return;
    gcls();
    setdatelayer(1);
    setbglayer(1);
    setcglayer(1);
    // Must be cleared before kabe, which calls dispframe while the flag is set; otherwise the two
    // would call each other without end.
    fullPicture() = false;
    kabe();
}

}  // namespace graphics
