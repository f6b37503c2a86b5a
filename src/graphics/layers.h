// The four screen layers (wall, background, character, date plate) and their per-frame
// updates: each layer redraws over what lies below when its picture or its request changes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "graphics/text_records.h"
#include "platform/screen_rects.h"

namespace graphics {

constexpr int kWallLevelNormal = 128;
constexpr int kDateColumns = 24;

// A NUL-terminated name or text in a fixed buffer of N bytes.
template <size_t N>
struct FixedText {
    std::array<char, N> bytes{};
    std::string_view view() const { return {bytes.data()}; }
    bool empty() const { return bytes[0] == 0; }
    void clear() { bytes[0] = 0; }
    bool operator==(const FixedText& other) const { return view() == other.view(); }
};
using PictureName = FixedText<16>;
using DateLine = FixedText<32>;

// What the date plate needs from the menu window, which installs these when it starts;
// while they are empty the menu kind counts as 0 and the date window prints nothing.
struct MenuWindowLink {
    int (*menuKind)() = nullptr;  // 0 plain, 1 area menu, 2 place menu
    // The clip rectangle of the menu rows.
    platform::WindowRect (*textClip)() = nullptr;
};

struct LayerState {
    int32_t wallDirty = 1, bgDirty = 1, cgDirty = 1;
    int32_t bgLayerOn = 0, cgLayerOn = 0, dateLayerOn = 0;
    PictureName bgName, bgShown;  // names below "SYSTEM\"
    PictureName cgName, cgShown;
    DateLine dateText, dateShown;
    int32_t wallLevel = kWallLevelNormal;
    std::array<uint8_t, kDateColumns> dateCells{};
    TextGrid dateGrid;
    TextWin dateWin;
    MenuWindowLink menuWindow;
    bool fullPicture = false;  // a picture covers the whole screen: the layers stand still
};

LayerState& layerState();
void resetLayers();

// Store a requested picture name; a name of more than 15 bytes is refused with a trace
// line and the request is left as it was.
bool setbgname(std::string_view name);
bool setcgname(std::string_view name);

// ---- per-frame updates, in this order (the layer-set index does not change what is drawn) ----
void updatewall(int layerSet);
void updatebg(int layerSet);
void updatecg(int layerSet);
void updatedate(int layerSet);

// ---- layer draws ----
void drawwall();
void drawbglayer();
void drawcglayer();
void drawplate();

// ---- switches and setters ----
void setbglayer(int on);
void setdatelayer(int on);
// Off also asks for the wall, the background layer and the date plate to be drawn again.
void setcglayer(int on);
int cglayeron();
void setwalllevel(int level);
// Prints the line through the date window and keeps it for the next plate redraw (cut to
// 31 bytes on a character boundary).
void setdatetext(std::string_view text);

// ---- start-up steps, run once by the game initialisation ----
void initbglayer();
void initcglayer();
void initwall();
void initdatelayer();
// The four above, in that order.
void initLayers();

}  // namespace graphics
