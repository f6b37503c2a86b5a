// Script menus in the list window, with the area pictures and map markers of the place
// chooser's two menus.
#include <cstring>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/message_hooks.h"
#include "platform/platform.h"

namespace msgwin {

namespace {

// Runs a script menu one call per frame. The opening call packs the items with a nonzero shown
// field into consecutive list rows; later calls compare the highlighted row with the previous one
// and consume the shell's cancel and click flags. Rows are internal: slotOf turns a chosen row
// back into its script slot. The menuPending flag and restart together decide whether a call opens
// the list or goes on with it.
constexpr int kNoCursorItem = -1;

void startMenu(core::MenuItemList& items, int cursor) {
    auto& m = menuState();
    m.restart = false;
    core::gameGlobals().menuPending = true;
    listWindow().highlighted = kNotDrawn;
    m.shown = 0;
    int cursorItem = kNoCursorItem;
    for (int s = 0; s < core::kMenuSlots; ++s) {
        // Tested before the shown check, so a cursor on a hidden slot lands on the next offered
        // row. With slots 0, 2 and 5 offered, cursor 1 or 2 gives row 1, and listopen receives 2.
        if (s == cursor) cursorItem = m.shown;
        const auto& item = items[s];
        if (item.shown == 0) continue;
        m.slotOf[m.shown] = s;
        // The view points into the caller's item list, so that list must stay in place while the
        // menu is open. strnlen stops at the field's end when the text fills it without a NUL.
        m.textOf[m.shown] = {item.text, strnlen(item.text, sizeof item.text)};
        ++m.shown;
    }
    listopen(std::span(m.textOf.data(), m.shown), cursorItem == kNoCursorItem ? 0 : cursorItem + 1);
    platform::invalidate();
    m.seen = 0;
    if (const auto hook = messageHooks().menuOpened) hook();
}

// The place menu's return item and a cancel there lead back to the area menu.
int leavePlaceMenu() {
    graphics::setdatelayer(0);
    // With the flag down, the next menuselect call counts as opening and rebuilds the list.
    core::gameGlobals().menuPending = false;
    listshow(0);
    listclose();
    return -1;
}

}  // namespace

MenuState& menuState() {
    static MenuState instance;
    return instance;
}

void resetMenus() { menuState() = MenuState{}; }

int menuKind() { return menuState().menuKind; }

// Takes back the restart set by a -2 return; menuPending is still up then, so the next call leaves
// the list as it is.
void menuresume() { menuState().restart = false; }

int mawaitm() {
    platform::trace("mawaitm()");
    return 0;
}

int menuselect(core::MenuItemList& items, int cursor) {
    auto& m = menuState();
    auto& shell = core::shellState();
    // A waiting menu is called every frame; its trace line says when it opens.
    const bool opening = m.restart || !core::gameGlobals().menuPending;
    if (opening || platform::traceEveryFrame()) platform::trace("menuselect()");
    if (opening) startMenu(items, cursor);
    const int highlighted = listWindow().highlighted;
    if (highlighted != m.seen && highlighted != kNotDrawn) {
        if (m.menuKind == AreaMenu) menupicture();
        if (m.menuKind == PlaceMenu)
            markerpick(highlighted >= 0 && highlighted < m.shown ? m.slotOf[highlighted] : -1);
    }
    // While nothing is drawn this stores kNotDrawn, so even row 0 then counts as a change.
    m.seen = highlighted;
    // Cancel is tested before the click; if both are set, the click flag is left standing.
    if (shell.cancelled) {
        shell.cancelled = 0;
        if (m.menuKind == PlaceMenu) {
            markerclear();
            return leavePlaceMenu();
        }
        m.restart = true;
        return -2;
    }
    if (!shell.clicked) return -1;
    shell.clicked = 0;
    markerclear();
    if (m.menuKind == PlaceMenu) {
        // The last offered row is the return item: row 3 of 4.
        if (highlighted == m.shown - 1) return leavePlaceMenu();
        graphics::setdatelayer(1);
        markerState().restored = true;
    }
    m.menuKind = PlainMenu;
    // Negative values pass through unmapped, because they are no index into slotOf.
    return highlighted < 0 ? highlighted : m.slotOf[highlighted];
}

void hashState(core::StateHasher& h, const MenuState& m) {
    h.values(m.restart, m.shown, m.slotOf, m.menuKind, m.seen, m.questionOpen, m.pictureDrawn,
             m.pictureArea, m.pictureX, m.pictureY);
    h.texts(m.textOf);
}

// The item texts stand in the list that menuselect was given, which a record holds.
void writeState(core::StateWriter& w, const MenuState& m) {
    w.bytes(&m, sizeof m);
    for (std::string_view text : m.textOf) {
        w.pointer(text.data());
        w.value(uint64_t(text.size()));
    }
}

void readState(core::StateReader& r, MenuState& m) {
    r.bytes(&m, sizeof m);
    // The raw bytes restored stale addresses, so each view is rebuilt from the pointer and size
    // written after them, in the same order.
    for (std::string_view& text : m.textOf) {
        const char* data = nullptr;
        uint64_t size = 0;
        r.pointer(data);
        r.value(size);
        // A null pointer allows only size 0. After a refusal the remaining views are left empty.
        if (size > (data ? core::kItemTextBytes : 0)) r.refuse("a menu text beyond its item");
        text = r.refusal().empty() && data ? std::string_view(data, size) : std::string_view{};
    }
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&menuState>("msgwin.menus", core::StateFloor::Msgwin, resetMenus);
}  // namespace

}  // namespace msgwin
