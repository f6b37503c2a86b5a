// Choices made in the list window: script menus (plain, area and place menus), the yes/no
// question and the title menu.
#pragma once

#include <array>
#include <string_view>

#include "core/menu_items.h"

namespace msgwin {

enum MenuKind : int { PlainMenu = 0, AreaMenu = 1, PlaceMenu = 2 };

constexpr int kAreaPictureCount = 8;
// The file below "SYSTEM\" of area picture k; empty outside the table.
std::string_view areaPictureName(int k);

struct MenuState {
    bool restart = false;  // the next menuselect call starts the menu afresh
    int shown = 0;         // offered items
    std::array<int, core::kMenuSlots> slotOf{};
    std::array<std::string_view, core::kMenuSlots> textOf{};
    int menuKind = PlainMenu;
    int seen = 0;  // highlighted index at the previous call
    bool questionOpen = false;
    // The area picture on screen, if any: its index and its bitmap position.
    bool pictureDrawn = false;
    int pictureArea = 0, pictureX = 0, pictureY = 0;
};

MenuState& menuState();
void resetMenus();
int menuKind();

// One call per frame while a script menu is open (the interpreter's menu pending flag):
// the chosen slot 0 to 11, -1 still choosing (or, in a place menu, closed by the return
// item or a cancel), -2 cancelled, -7 a click before the list was first drawn.
int menuselect(core::MenuItemList& items, int cursor);
// After a cancel that the caller ignores: the next call goes on with the open menu.
void menuresume();
// The picture of the highlighted area beside the area menu.
void menupicture();
// -7 while the question waits; then 0 for yes, 1 for no (or -7 for a click with nothing
// highlighted, after which the next call asks again). The caller closes the list.
int askyesno(const char* gbkText);
// Opens the title menu's two items; the click is taken by the title screen.
int titlemenu();
// Traced; there is nothing to wait for.
int mawaitm();

}  // namespace msgwin
