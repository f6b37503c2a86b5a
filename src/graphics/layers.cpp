// The wall, background and character layers: redraw on a changed picture or a request.
#include "graphics/layers.h"

#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/pictures.h"
#include "graphics/pixels.h"
#include "graphics/sysimages.h"

namespace graphics {

namespace {

bool storeName(PictureName& target, std::string_view name, const char* who) {
    if (name.size() >= target.bytes.size() || name.find('\0') != std::string_view::npos) {
        platform::trace("%s: the name '%.*s' does not fit %zu bytes; not requested", who,
                        static_cast<int>(name.size()), name.data(), target.bytes.size() - 1);
        return false;
    }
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

void resetLayers() { layerState() = LayerState{}; }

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
    if (l.wallLevel != kWallLevelNormal) halvePixels(work.data(), wall.size());
    putimage(0, 0, kWallWidth, kWallRows, false, true);
    l.wallDirty = 0;
}

void drawbglayer() {
    auto& l = layerState();
    if (l.bgName == l.bgShown && !l.bgDirty) return;
    if (l.bgName.empty()) return;  // the request stays raised until a name comes
    l.bgDirty = 0;
    drawbmp(52, 64, "MainWnd.bmp");
    drawbmpkey(24, 0, "Leaf_l.bmp");
    drawbmpkey(528, 0, "Leaf_r.bmp");
    l.bgShown = l.bgName;
    drawbmp(64, 76, systemPicture(l.bgName));
}

void drawcglayer() {
    auto& l = layerState();
    if (l.cgName == l.cgShown && !l.cgDirty) return;
    if (l.cgName.empty()) return;
    l.cgDirty = 0;
    l.cgShown = l.cgName;
    drawbmpkey(64, 0, systemPicture(l.cgName));
}

void setbglayer(int on) { layerState().bgLayerOn = on; }

void setcglayer(int on) {
    auto& l = layerState();
    l.cgLayerOn = on;
    if (on == 0) {
        l.dateShown.clear();
        l.wallDirty = 1;
        l.bgDirty = 1;
    }
}

int cglayeron() { return layerState().cgLayerOn; }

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
