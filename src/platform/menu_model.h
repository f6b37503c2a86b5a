// The main window's menu bar as data: labels with access keys, check marks, layout,
// hit-testing and the keyboard and mouse rules of an open menu. No drawing here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/screen_rects.h"

namespace platform::menu {

// A label as shown: the stored text without its '&', and where the access key sits.
struct Label {
    std::string text;
    size_t keyOffset = 0;  // byte offset of the access-key character in text
    char key = 0;          // upper-case access key, 0 if the label has none
};
Label parseLabel(std::string_view stored);

struct Item {
    Label label;
    int id = 0;
    bool checked = false;
    int textWidth = 0;    // measured by the drawing side, in window pixels
    bool enabled = true;  // a disabled item is shown grey and cannot be chosen
};

struct Popup {
    Label title;
    std::vector<Item> items;
    int titleWidth = 0;
};

struct MenuBar {
    std::vector<Popup> popups;
    int scale = 1;          // window scale: every metric below grows with it
    int open = -1;          // index of the open popup, -1 while none is
    int hot = -1;           // highlighted item of the open popup, -1 for none
    bool tracking = false;  // the mouse button that opened the popup is still held
};

// The bar of a menu as the game handed it, in its initial state, nothing measured yet.
MenuBar build(const std::vector<MenuPopup>& popups);

// Metrics at scale 1; multiplied by MenuBar::scale.
constexpr int kBarHeight = 20;
constexpr int kFontPixels = 12;
constexpr int kTitlePadding = 7;
constexpr int kItemHeight = 20;
constexpr int kCheckColumn = 20;
constexpr int kItemRightPadding = 18;
constexpr int kPopupBorder = 3;

int barHeight(const MenuBar& bar);
WindowRect titleRect(const MenuBar& bar, int popup);
WindowRect popupRect(const MenuBar& bar, int popup);
WindowRect itemRect(const MenuBar& bar, int popup, int item);
// The bar title under a window position, or -1.
int titleAt(const MenuBar& bar, int x, int y);
// The item of the open popup under a window position, or -1.
int itemAt(const MenuBar& bar, int x, int y);

// Sets the check mark of every item with this command; false if none has it.
bool setCheck(MenuBar& bar, int commandId, bool checked);
// Enables or disables every item with this command; false if none has it.
bool setEnabled(MenuBar& bar, int commandId, bool enabled);

// What an input event did to the menu.
struct Outcome {
    bool consumed = false;  // the event belonged to the menu, not to the game
    bool changed = false;   // the menu must be drawn again
    int command = 0;        // an item was chosen: its command identifier
};

// Alt+letter: opens the popup whose title has that access key.
Outcome altKey(MenuBar& bar, char letter);
// A key (virtual-key code) while a popup is open.
Outcome popupKey(MenuBar& bar, int vk);
Outcome mouseDown(MenuBar& bar, int x, int y);
Outcome mouseMove(MenuBar& bar, int x, int y);
Outcome mouseUp(MenuBar& bar, int x, int y);
void close(MenuBar& bar);

}  // namespace platform::menu
