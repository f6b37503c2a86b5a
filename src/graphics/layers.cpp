// The wall, background and character layers: redraw on a changed picture or a request.
#include "graphics/layers.h"

#include <algorithm>
#include <cstring>

#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "graphics/pictures.h"
#include "graphics/pixels.h"
#include "graphics/sysimages.h"
#include "graphics/text_records_state.h"

namespace graphics {

namespace {

// A name must leave one byte for the terminator: a PictureName holds 16, so 15 bytes pass and 16
// do not. A name with a NUL inside is refused too, because view() stops at the first NUL and would
// answer a shorter name than the one asked for.
bool storeName(PictureName& target, std::string_view name, const char* who) {
    if (name.size() >= target.bytes.size() || name.find('\0') != std::string_view::npos) {
        platform::trace("%s: the name '%.*s' does not fit %zu bytes; not requested", who,
                        static_cast<int>(name.size()), name.data(), target.bytes.size() - 1);
        return false;
    }
    // Bytes after the new terminator may still hold the tail of a longer, earlier name. operator==
    // compares views, so they do not make equal names differ.
    std::memcpy(target.bytes.data(), name.data(), name.size());
    target.bytes[name.size()] = 0;
    return true;
}

std::string systemPicture(const PictureName& name) { return "SYSTEM\\" + std::string(name.view()); }

}  // namespace

LayerState& layerState() {
    static LayerState instance;
    return instance;
}

// Unlike a restore through putLayers, this drops the menu window's link as well. The dirty flags
// come back as 1.
void resetLayers() { layerState() = LayerState{}; }

// The menu window's link is installed once by the menu window: the hash leaves it out, and a
// restore keeps it. Fields are hashed one by one: a copy's padding is not the game's.
void hashState(core::StateHasher& h, const LayerState& l) {
    for (int32_t v :
         {l.wallDirty, l.bgDirty, l.cgDirty, l.bgLayerOn, l.cgLayerOn, l.dateLayerOn, l.wallLevel})
        h.value(v);
    for (const PictureName* name : {&l.bgName, &l.bgShown, &l.cgName, &l.cgShown}) h.value(*name);
    h.value(l.dateText);
    h.value(l.dateShown);
    h.value(l.dateCells);
    h.value(l.dateGrid);
    h.value(l.dateWin);
    h.value(l.fullPicture);
}

// The date window prints without a hook; the menu window's link is left out, as a restore
// keeps the live one.
constexpr TextHook kDateHooks[] = {nullptr};

void writeState(core::StateWriter& w, const LayerState& l) {
    // The struct goes out as raw bytes with the text pointers after it; readState must take them
    // in the same order.
    w.bytes(&l, sizeof l);
    writeTextPointers(w, l.dateGrid, l.dateWin, kDateHooks);
}

void readState(core::StateReader& r, LayerState& l) {
    r.bytes(&l, sizeof l);
    readTextPointers(r, l.dateGrid, l.dateWin, kDateHooks);
    // The raw bytes bring back function pointers of the run that wrote them, so they are cleared
    // here. putLayers then supplies the live link.
    l.menuWindow = {};
}

namespace {

LayerState takeLayers(const LayerState& l) { return l; }

void putLayers(LayerState& l, const LayerState& c) {
    // Taken before the assignment, which overwrites the whole struct, link included.
    const MenuWindowLink link = l.menuWindow;
    l = c;
    l.menuWindow = link;
}

// The registration is the work of this constant's initialiser; its value is not used afterwards.
[[maybe_unused]] const bool entered =
    core::enterCoursePart<&layerState, LayerState, takeLayers, putLayers>(
        "graphics.layers", core::StateFloor::Graphics, resetLayers);

}  // namespace

bool setbgname(std::string_view name) { return storeName(layerState().bgName, name, "bgName"); }
bool setcgname(std::string_view name) { return storeName(layerState().cgName, name, "cgName"); }

void updatewall(int) { drawwall(); }
void updatebg(int) {
    if (layerState().bgLayerOn) drawbglayer();
}
void updatecg(int) {
    if (layerState().cgLayerOn) drawcglayer();
}

void drawwall() {
    auto& l = layerState();
    if (!l.wallDirty) return;
    auto& work = bitmapState().workImage;
    const auto& wall = sysImages().wallImage;
    std::copy(wall.begin(), wall.end(), work.begin());
    // Any level other than 128 halves the channels once, so 127 and 0 look the same. The halving
    // works on the copy, and wallImage keeps its brightness for later redraws.
    if (l.wallLevel != kWallLevelNormal) halvePixels(work.data(), wall.size());
    putimage(0, 0, kWallWidth, kWallRows, false, true);
    l.wallDirty = 0;
}

void drawbglayer() {
    auto& l = layerState();
    if (l.bgName == l.bgShown && !l.bgDirty) return;
    if (l.bgName.empty()) return;  // the request stays raised until a name comes
    l.bgDirty = 0;
    // The frame and leaves go down before the picture, whose corner at (64, 76) lies 12 pixels
    // inside the frame's at (52, 64).
    drawbmp(52, 64, "MainWnd.bmp");
    drawbmpkey(24, 0, "Leaf_l.bmp");
    drawbmpkey(528, 0, "Leaf_r.bmp");
    // Recorded whatever becomes of the draw, so a picture that cannot be drawn is not tried again
    // on each frame.
    l.bgShown = l.bgName;
    drawbmp(64, 76, systemPicture(l.bgName));
}

void drawcglayer() {
    auto& l = layerState();
    if (l.cgName == l.cgShown && !l.cgDirty) return;
    if (l.cgName.empty()) return;
    l.cgDirty = 0;
    l.cgShown = l.cgName;
    // Drawn over what is there, without erasing an earlier character; that takes a redraw of the
    // wall and background.
    drawbmpkey(64, 0, systemPicture(l.cgName));
}

void setbglayer(int on) { layerState().bgLayerOn = on; }

void setcglayer(int on) {
    auto& l = layerState();
    l.cgLayerOn = on;
    // Switching off paints nothing itself: the next updates cover the character. bgDirty stays
    // raised while the background layer is off. The date plate has no flag of its own, so emptying
    // its shown text is the request.
    if (on == 0) {
        l.dateShown.clear();
        l.wallDirty = 1;
        l.bgDirty = 1;
    }
}

int cglayeron() { return layerState().cgLayerOn; }

// Raises no request: the new level shows when drawwall next runs with wallDirty set.
void setwalllevel(int level) { layerState().wallLevel = level; }

void initbglayer() { layerState().bgLayerOn = 0; }
void initcglayer() { layerState().cgLayerOn = 0; }
void initwall() { layerState().wallLevel = kWallLevelNormal; }

void initLayers() {
    initbglayer();
    initcglayer();
    initwall();
    initdatelayer();
}

}  // namespace graphics
