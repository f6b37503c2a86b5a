// The menu bar's data, layout and input rules, for whatever menu the game hands over.
#include "platform/menu_model.h"

#include <algorithm>
#include <cctype>

#include "platform/platform.h"

namespace platform::menu {

namespace {
// Turns the menu the game hands over into a bar that can be laid out, hit-tested and driven by key
// and mouse events, with no drawing. Rectangles are computed afresh from scale and the measured
// text widths on each call, so hit tests follow the current widths. The event functions share
// open, hot and tracking, and close resets the three together. Each answers with an Outcome:
// whether the menu took the event, whether to redraw, and the chosen command, if any.
constexpr int kVkAlt = 0x12;  // pressing Alt alone leaves the menu, as Escape does
}

// "Save && E&xit" becomes "Save & Exit" with key 'X' at offset 8. Only the first access key
// counts; later single '&' marks are just dropped, and a lone '&' at the very end stays as text.
Label parseLabel(std::string_view stored) {
    Label label;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '&' && i + 1 < stored.size()) {
            ++i;
            if (stored[i] != '&' && label.key == 0) {
                // Taken before the character is appended, so the offset points at the access key
                // itself.
                label.keyOffset = label.text.size();
                label.key = static_cast<char>(std::toupper(static_cast<unsigned char>(stored[i])));
            }
        }
        label.text += stored[i];
    }
    return label;
}

MenuBar build(const std::vector<MenuPopup>& popups) {
    MenuBar bar;
    for (const MenuPopup& popup : popups) {
        // The reference p stays valid because bar.popups does not grow again until this popup's
        // items are filled in.
        Popup& p = bar.popups.emplace_back(Popup{parseLabel(popup.title), {}, 0});
        for (const MenuItem& item : popup.items)
            p.items.push_back(Item{parseLabel(item.label), item.commandId, item.checked, 0});
    }
    return bar;
}

int barHeight(const MenuBar& bar) { return kBarHeight * bar.scale; }

WindowRect titleRect(const MenuBar& bar, int popup) {
    int x = 0;
    // Only padding grows with scale here, as the widths are already in window pixels. At scale 2
    // with titles 40 and 60 wide, title 1 starts at 40 + 28 = 68 and is 88 wide.
    for (int i = 0; i < popup; ++i) x += bar.popups[i].titleWidth + 2 * kTitlePadding * bar.scale;
    return {x, 0, bar.popups[popup].titleWidth + 2 * kTitlePadding * bar.scale, barHeight(bar)};
}

// Hangs from the title's lower left corner, as wide as its longest item. At scale 1, three items
// with a widest text of 100 give 100 + 20 + 18 + 6 = 144 by 3 * 20 + 6 = 66.
WindowRect popupRect(const MenuBar& bar, int popup) {
    const Popup& p = bar.popups[popup];
    int widest = 0;
    for (const Item& item : p.items) widest = std::max(widest, item.textWidth);
    const int s = bar.scale;
    const WindowRect title = titleRect(bar, popup);
    return {title.x, title.h, widest + (kCheckColumn + kItemRightPadding + 2 * kPopupBorder) * s,
            static_cast<int>(p.items.size()) * kItemHeight * s + 2 * kPopupBorder * s};
}

WindowRect itemRect(const MenuBar& bar, int popup, int item) {
    const WindowRect r = popupRect(bar, popup);
    const int border = kPopupBorder * bar.scale;
    return {r.x + border, r.y + border + item * kItemHeight * bar.scale, r.w - 2 * border,
            kItemHeight * bar.scale};
}

int titleAt(const MenuBar& bar, int x, int y) {
    for (int i = 0; i < static_cast<int>(bar.popups.size()); ++i)
        if (titleRect(bar, i).contains(x, y)) return i;
    return -1;
}

// Disabled items are reported too, and choose is what refuses them. The popup's border gives -1.
int itemAt(const MenuBar& bar, int x, int y) {
    if (bar.open < 0) return -1;
    for (int i = 0; i < static_cast<int>(bar.popups[bar.open].items.size()); ++i)
        if (itemRect(bar, bar.open, i).contains(x, y)) return i;
    return -1;
}

// The search goes on after a match, so a command listed in several places keeps its marks alike.
bool setCheck(MenuBar& bar, int commandId, bool checked) {
    bool found = false;
    for (Popup& p : bar.popups)
        for (Item& item : p.items)
            if (item.id == commandId) {
                item.checked = checked;
                found = true;
            }
    return found;
}

bool setEnabled(MenuBar& bar, int commandId, bool enabled) {
    bool found = false;
    for (Popup& p : bar.popups)
        for (Item& item : p.items)
            if (item.id == commandId) {
                item.enabled = enabled;
                found = true;
            }
    return found;
}

void close(MenuBar& bar) {
    bar.open = -1;
    bar.hot = -1;
    bar.tracking = false;
}

namespace {

// Keyboard callers pass hot 0 to start on the first item, mouse callers -1. Tracking is left
// alone, so a drag from one title to the next stays a drag.
Outcome openPopup(MenuBar& bar, int popup, int hot) {
    bar.open = popup;
    bar.hot = hot;
    return {true, true, 0};
}

Outcome choose(MenuBar& bar, int item) {
    // A grey item takes the choice and does nothing, the popup staying open.
    if (!bar.popups[bar.open].items[item].enabled) return {true, false, 0};
    // Read before close, which sets open to -1 and would leave no popup to index.
    const int id = bar.popups[bar.open].items[item].id;
    close(bar);
    return {true, true, id};
}

}  // namespace

Outcome altKey(MenuBar& bar, char letter) {
    const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (int i = 0; i < static_cast<int>(bar.popups.size()); ++i)
        if (bar.popups[i].title.key == wanted) return openPopup(bar, i, 0);
    return {};
}

// While a popup is open no key gets through to the game: even one that matches nothing comes back
// consumed.
Outcome popupKey(MenuBar& bar, int vk) {
    if (bar.open < 0) return {};
    const int count = static_cast<int>(bar.popups[bar.open].items.size());
    const int popups = static_cast<int>(bar.popups.size());
    // A key ends a mouse drag, so releasing the button outside afterwards does not close the
    // popup.
    bar.tracking = false;
    switch (vk) {
        case kVkDown:
            // With nothing highlighted, -1 + 1 gives item 0; from the last item it wraps to the
            // first.
            bar.hot = (bar.hot + 1) % count;
            return {true, true, 0};
        case kVkUp:
            // Both -1 and 0 go to the last item.
            bar.hot = bar.hot <= 0 ? count - 1 : bar.hot - 1;
            return {true, true, 0};
        case kVkLeft:
            // Adding popups - 1 keeps the sum from going negative: with three popups, 0 becomes 2
            // % 3 = 2.
            return openPopup(bar, (bar.open + popups - 1) % popups, 0);
        case kVkRight:
            return openPopup(bar, (bar.open + 1) % popups, 0);
        case kVkReturn:
            if (bar.hot >= 0) return choose(bar, bar.hot);
            return {true, false, 0};
        case kVkEscape:
        case kVkAlt:
            close(bar);
            return {true, true, 0};
        // Labels without an access key hold key 0, so code 0 must stop here or it would choose the
        // first of them.
        case 0:
            return {true, false, 0};
        default:
            break;
    }
    // Letter key codes are their upper-case characters, which is how parseLabel stores access
    // keys. The first match wins.
    for (int i = 0; i < count; ++i)
        if (bar.popups[bar.open].items[i].label.key == vk) return choose(bar, i);
    return {true, false, 0};
}

Outcome mouseDown(MenuBar& bar, int x, int y) {
    const int title = titleAt(bar, x, y);
    if (title >= 0) {
        // Pressing the open popup's own title again shuts it.
        if (title == bar.open) {
            close(bar);
            return {true, true, 0};
        }
        Outcome o = openPopup(bar, title, -1);
        bar.tracking = true;
        return o;
    }
    if (bar.open < 0) return {};
    const int item = itemAt(bar, x, y);
    if (item >= 0) {
        // A press only highlights; the choice is made by mouseUp, so the player can still slide to
        // another item.
        bar.hot = item;
        bar.tracking = true;
        return {true, true, 0};
    }
    // A click anywhere else only dismisses the open menu.
    if (!popupRect(bar, bar.open).contains(x, y)) close(bar);
    return {true, true, 0};
}

Outcome mouseMove(MenuBar& bar, int x, int y) {
    if (bar.open < 0) return {};
    const int title = titleAt(bar, x, y);
    // With one popup open, passing over another title switches to it, button held or not.
    if (title >= 0 && title != bar.open) return openPopup(bar, title, -1);
    const int item = itemAt(bar, x, y);
    if (item >= 0 && item != bar.hot) {
        bar.hot = item;
        return {true, true, 0};
    }
    // Only a drag loses its highlight on leaving the items. Without the button the highlight
    // stays, and the arrow keys go on from it.
    if (item < 0 && title < 0 && bar.hot >= 0 && bar.tracking) {
        bar.hot = -1;
        return {true, true, 0};
    }
    return {true, false, 0};
}

Outcome mouseUp(MenuBar& bar, int x, int y) {
    if (bar.open < 0) return {};
    const bool wasTracking = bar.tracking;
    // Cleared ahead of the early returns below, so releasing on a grey item also ends the drag.
    bar.tracking = false;
    const int item = itemAt(bar, x, y);
    if (item >= 0) return choose(bar, item);
    // Releasing over the title that was just pressed leaves the popup open; releasing
    // elsewhere after dragging from the title closes it, as a cancelled choice.
    if (wasTracking && titleAt(bar, x, y) < 0 && !popupRect(bar, bar.open).contains(x, y)) {
        close(bar);
        return {true, true, 0};
    }
    return {true, false, 0};
}

}  // namespace platform::menu
