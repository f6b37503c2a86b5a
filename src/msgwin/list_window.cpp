// The list window's state and its operations: placing, opening, closing, showing, one row.
#include "msgwin/list_window.h"

#include <algorithm>
#include <cstring>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "graphics/layers.h"
#include "graphics/text_records_state.h"
#include "msgwin/menus.h"
#include "platform/host/gbk_text.h"

namespace msgwin {

namespace {

constexpr uint16_t kBlack = 0x0000, kWhite = 0x7FFF;
// Their product must not exceed the 98 bytes of ListWindow::cells, because opentextgrid clears
// columns x rows bytes there.
constexpr int kTextColumns = 14, kTextRows = 7;

// Turns half-pixel x and y and 16-pixel columns into window pixels. With x 232, y 44 and n 11,
// right is 640, clip spans (464, 66) to (652, 216) and window (452, 54) to (664, 228). That window
// is 212 x 174 pixels; a larger one than n = 12 gives would not fit the background array.
void computeRectangles(ListWindow& l) {
    const int right = 2 * (l.x + 8 * l.n);
    l.clip =
        platform::WindowRect::edges(2 * l.x, 2 * l.y - 22, right + kListClipMargin, 2 * l.y + 128);
    l.window = platform::WindowRect::edges(2 * l.x - 12, 2 * l.y - 34, right + 24, 2 * l.y + 140);
}

// The longest prefix of at most limit bytes that ends on a character boundary.
size_t cutOnCharacter(std::string_view text, size_t limit) {
    size_t end = 0;
    while (end < text.size()) {
        // A two-byte character is taken whole or not at all: after 125 single bytes and with a
        // limit of 126, it would end at 127, so the cut falls at 125. A lead byte with nothing
        // after it is dropped as well.
        const size_t width = platform::isGbkLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + width > limit || end + width > text.size()) break;
        end += width;
    }
    return end;
}

// Reads the rectangle at the time of the call, so whoever holds this hook follows later moves by
// listplace.
platform::WindowRect listClip() { return listWindow().clip; }

}  // namespace

ListWindow& listWindow() {
    static ListWindow instance;
    return instance;
}

void resetListWindow() { listWindow() = ListWindow{}; }

void listinit() {
    auto& l = listWindow();
    l.active = false;
    l.visible = true;
    l.x = 232;
    l.y = 44;
    l.n = 11;
    computeRectangles(l);
    graphics::opentextgrid(l.grid, l.cells.data(), kTextColumns, kTextRows);
    graphics::settextorigin(l.grid, 2 * l.x, 2 * l.y + 10);
    graphics::opentextwin(l.textWin, l.grid, 0, 0, kTextColumns, kTextRows, 0);
    // A hook, as the date plate lies a floor below the menus it must not print over.
    graphics::layerState().menuWindow = {menuKind, listClip};
}

// The new n reaches clip and window at the next listplace, which also replaces the x and y set
// here.
void liststyle(int style) {
    auto& l = listWindow();
    l.x = style == 1 ? 208 : 232;
    l.n = style == 1 ? kListMaxColumns : kStyle0Columns;
    l.y = 44;
}

void listplace(int x, int y) {
    auto& l = listWindow();
    l.x = static_cast<int16_t>(x);
    l.y = static_cast<int16_t>(y);
    computeRectangles(l);
}

void savelistbackground() {
    auto& l = listWindow();
    // Remembers where the pixels came from, so that listshow and liststep put them back there even
    // if listplace has moved the window since.
    l.savedAt = l.window;
    graphics::getrect(platform::toBitmap(l.savedAt), l.background);
    l.backgroundSaved = true;
}

int listopen(std::span<const std::string_view> texts, int first) {
    auto& l = listWindow();
    if (l.active) return -1;
    if (texts.size() > kListItemCapacity) {
        platform::trace("listopen: %zu items; the list keeps the first %d", texts.size(),
                        kListItemCapacity);
        texts = texts.first(kListItemCapacity);
    }
    l.count = static_cast<int>(texts.size());
    savelistbackground();
    for (int i = 0; i < l.count; ++i) {
        // The text ends at its first NUL; without one, find returns npos and substr keeps the
        // whole view.
        const std::string_view text = texts[i].substr(0, texts[i].find('\0'));
        // The limit of 126 leaves the last byte of the 127-byte item for the NUL written below.
        const size_t kept = cutOnCharacter(text, kListItemBytes - 1);
        if (kept < text.size())
            platform::trace("listopen: item %d has %zu bytes; cut to %zu", i, text.size(), kept);
        std::memcpy(l.items[i].data(), text.data(), kept);
        l.items[i][kept] = 0;
    }
    // A first row beyond the last item would highlight a row that does not exist.
    l.row = std::clamp(first, 0, l.count);
    l.offset = 2 - std::clamp(first, 1, std::max(l.count, 1));
    // Motion of the pointer before the list opened does not move it.
    l.previousPointerY = core::gameGlobals().pointerY;
    l.dragCounter = 0;
    l.active = true;
    l.visible = true;
    l.choiceOpen = 1;
    return 0;
}

// Changes flags only. The screen stays as it is until listshow(0) puts the background back, which
// still works after closing because backgroundSaved is kept.
void listclose() {
    auto& l = listWindow();
    l.visible = false;
    l.active = false;
    l.choiceOpen = 0;
}

void listshow(int on) {
    auto& l = listWindow();
    l.visible = on != 0;
    if (on == 0 && l.backgroundSaved) {
        graphics::putrect(platform::toBitmap(l.savedAt), l.background);
        // Each saved background is put back once; a second call with 0 must not lay old pixels
        // over what has been drawn since.
        l.backgroundSaved = false;
    }
}

int listvisible() { return listWindow().visible ? 1 : 0; }

// Draws at the grid's origin, so settextorigin has to come first. The shadow lies 2 pixels right
// and down and is drawn before the white text, which would otherwise be partly covered.
void listtext(std::string_view text) {
    const auto& l = listWindow();
    const int x = l.grid.originX, y = l.grid.originY;
    platform::textOutClipped(x + 2, y + 2, text, kBlack, l.clip);
    platform::textOutClipped(x, y, text, kWhite, l.clip);
}

size_t statePictureBytes(const ListWindow& l) { return sizeof l.background; }

void hashState(core::StateHasher& h, const ListWindow& l) {
    h.values(l.active, l.choiceOpen, l.visible, l.count, l.items, l.row, l.offset, l.highlighted,
             l.forceRedraw, l.dragCounter, l.previousPointerY, l.backgroundSaved, l.x, l.y, l.n,
             l.clip, l.window, l.savedAt, l.background, l.cells, l.grid, l.textWin);
}

// The hook is stored as an index into this table, so any hook the list's window is ever given must
// be entered here. Listinit opens the window with none.
constexpr graphics::TextHook kListHooks[] = {nullptr};

// The raw bytes include addresses that hold only for the running process, so the pointers are
// written again in a form that can be rebuilt. The byte copy needs ListWindow to stay trivially
// copyable.
void writeState(core::StateWriter& w, const ListWindow& l) {
    w.bytes(&l, sizeof l);
    graphics::writeTextPointers(w, l.grid, l.textWin, kListHooks);
}

void readState(core::StateReader& r, ListWindow& l) {
    // This overwrites the live pointers with the stored addresses; the next call must follow to
    // replace them, reading in the order in which writeState wrote.
    r.bytes(&l, sizeof l);
    graphics::readTextPointers(r, l.grid, l.textWin, kListHooks);
}

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&listWindow>(
    "msgwin.list_window", core::StateFloor::Msgwin, resetListWindow);
}  // namespace

}  // namespace msgwin
