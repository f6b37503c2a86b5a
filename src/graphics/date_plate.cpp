// The date plate: a tinted strip at the top of the screen with the date and time.
#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/layers.h"
#include "graphics/screen_output.h"
#include "graphics/sysimages.h"

namespace graphics {

namespace {

constexpr int kPlateX = 22, kPlateY = 428;
constexpr int kPlateScreenRows = 46;
constexpr uint16_t kBlack = 0x0000, kWhite = 0x7FFF;

// The longest prefix of a GBK text that fits limit bytes without splitting a character.
std::string_view fitGbk(std::string_view text, size_t limit) {
    size_t end = 0;
    while (end < text.size() && text[end] != 0) {
        const size_t width = static_cast<uint8_t>(text[end]) >= 0x80 ? 2 : 1;
        if (end + width > limit || end + width > text.size()) break;
        end += width;
    }
    return text.substr(0, std::min(end, text.size()));
}

int menuKind() {
    const auto& link = layerState().menuWindow;
    return link.menuKind ? link.menuKind() : 0;
}

}  // namespace

void initdatelayer() {
    auto& l = layerState();
    opentextgrid(l.dateGrid, l.dateCells.data(), kDateColumns, 1);
    settextorigin(l.dateGrid, 16, 20);
    opentextwin(l.dateWin, l.dateGrid, 0, 0, kDateColumns, 1, 0);
    l.dateLayerOn = 0;
}

void setdatelayer(int on) { layerState().dateLayerOn = on; }

void setdatetext(std::string_view text) {
    auto& l = layerState();
    const std::string_view line = fitGbk(text, l.dateText.bytes.size() - 1);
    if (line.size() < text.size() && text[line.size()] != 0)
        platform::trace("setdatetext: the line is longer than %zu bytes; cut",
                        l.dateText.bytes.size() - 1);
    cleartextwin(l.dateWin);
    // The date window prints with the menu rows' clipped shadow text.
    if (l.menuWindow.textClip) {
        const platform::WindowRect clip = l.menuWindow.textClip();
        const int x = l.dateGrid.originX, y = l.dateGrid.originY;
        platform::textOutClipped(x + 2, y + 2, line, kBlack, clip);
        platform::textOutClipped(x, y, line, kWhite, clip);
    }
    std::memcpy(l.dateText.bytes.data(), line.data(), line.size());
    l.dateText.bytes[line.size()] = 0;
}

void drawplate() {
    setblend(2);
    puttile(sysImages().plateImage, kPlateX, kPlateY, kPlateWidth, kPlateRows);
    setblend(0);
}

void updatedate(int) {
    auto& l = layerState();
    if (!l.dateLayerOn || l.dateText == l.dateShown) return;
    // On the city and area maps the plate's tint would mix with the plate drawn before.
    if (menuKind() != 0) restorerect(kPlateX, kPlateY, kPlateWidth, kPlateScreenRows);
    drawplate();
    shadowtext(l.dateText.view());
    l.dateShown = l.dateText;
}

}  // namespace graphics
