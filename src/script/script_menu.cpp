// Script menus: reading menu blocks, building the item list, the selection with parents
// and cancels, and the commands that change menu blocks in place.
#include <cstring>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "script/script_machine.h"

namespace script {

namespace {

constexpr int kBlockHeaderBytes = 3;
constexpr int kItemHeaderBytes = 4;

struct MenuBlock {
    int count = 0;
    std::array<int, core::kMenuSlots> items{};  // position of each item
};

// Checks a whole block against the script: header, item count, every item's header, its
// text's NUL within 31 bytes and its code position.
bool readMenuBlock(int block, MenuBlock& out) {
    const auto& s = interpreter();
    if (block == kNoBlock) {
        scriptError("err script null.");
        return false;
    }
    if (!rangeInScript(block, kBlockHeaderBytes)) {
        scriptError("script error: menu block at %d runs past the end of the script", block);
        return false;
    }
    out.count = s.script[block];
    if (out.count > core::kMenuSlots) {
        scriptError("script error: menu block at %d has %d items (at most %d)", block, out.count,
                    core::kMenuSlots);
        return false;
    }
    int pos = block + kBlockHeaderBytes;
    for (int i = 0; i < out.count; ++i) {
        if (!rangeInScript(pos, kItemHeaderBytes)) {
            scriptError(
                "script error: item %d of menu block at %d runs past the end of the "
                "script",
                i, block);
            return false;
        }
        const int textStart = pos + kItemHeaderBytes;
        const int textEnd = std::min<int>(textStart + core::kItemTextBytes, int(s.script.size()));
        const void* nul = std::memchr(&s.script[textStart], 0, textEnd - textStart);
        if (!nul) {
            scriptError("script error: item %d of menu block at %d has no NUL within %d bytes", i,
                        block, core::kItemTextBytes - 1);
            return false;
        }
        const int target = pos + 2 + readI16(pos + 2);
        if (!rangeInScript(target, 1)) {
            scriptError(
                "script error: item %d of menu block at %d leads to %d, outside the "
                "script",
                i, block, target);
            return false;
        }
        out.items[i] = pos;
        pos = int(static_cast<const uint8_t*>(nul) - s.script.data()) + 1;
    }
    return true;
}

// The item's position, or kNoBlock with a script error when the block has no item i.
int menuItem(int block, int item, const char* command) {
    MenuBlock b;
    if (!readMenuBlock(block, b)) return kNoBlock;
    if (item < 0 || item >= b.count) {
        scriptError("script error: %s names item %d of menu block at %d, which has %d items",
                    command, item, block, b.count);
        return kNoBlock;
    }
    return b.items[item];
}

// Fills the item list and the targets from the current block.
bool buildMenu() {
    auto& s = interpreter();
    MenuBlock b;
    if (!readMenuBlock(s.currentMenu, b)) return false;
    s.items = {};
    s.targets.fill(kNoBlock);
    bool offered = false;
    for (int i = 0; i < b.count; ++i) {
        const int pos = b.items[i];
        s.items[i].shown = static_cast<uint16_t>(readI16(pos));
        std::strcpy(s.items[i].text, reinterpret_cast<const char*>(&s.script[pos + 4]));
        s.targets[i] = pos + 2 + readI16(pos + 2);
        offered = offered || s.items[i].shown != 0;
    }
    // The player could never leave a menu that offers nothing.
    if (!offered) {
        scriptError("script error: menu block at %d offers no item", s.currentMenu);
        return false;
    }
    msgwin::listplace(232, 32);
    return true;
}

void closeMenuWindow() {
    msgwin::listshow(0);
    msgwin::listclose();
}

int takeChoice(int slot) {
    auto& s = interpreter();
    if (slot >= core::kMenuSlots || s.targets[slot] == kNoBlock) {
        scriptError("script error: menu choice %d is not an item of menu block at %d", slot,
                    s.currentMenu);
        return -1;
    }
    s.lastChosenMenu = s.currentMenu;
    setMenuCursor(s.currentMenu, slot);
    const int parent = menuParent(s.currentMenu);
    if (s.halted) return -1;
    if (parent != kNoBlock) s.nextMenu = parent;
    s.pc = s.targets[slot];
    closeMenuWindow();
    core::gameGlobals().menuPending = false;
    return -1;
}

}  // namespace

int continueMenuChoice() {
    auto& s = interpreter();
    // A cancel leads to the parent, whose menu is offered at once; a chain of parents is
    // walked at most once per entry of the table.
    for (int round = 0; round <= kMenuEntryCount; ++round) {
        const int cursor = menuCursor(s.currentMenu);
        if (s.halted) return -1;
        const int result = msgwin::menuselect(s.items, cursor);
        s.lastSelection = static_cast<int16_t>(result);
        if (result >= 0) return takeChoice(result);
        if (result == -1) return -1;
        const int parent = menuParent(s.currentMenu);
        if (s.halted) return -1;
        if (parent == kNoBlock) {
            msgwin::menuresume();
            return -1;
        }
        closeMenuWindow();
        s.currentMenu = parent;
        if (!buildMenu()) return -1;
    }
    return -1;
}

int showMenu() {
    auto& s = interpreter();
    s.depth = 0;
    core::gameGlobals().menuPending = false;
    if (s.nextMenu != kNoBlock) {
        s.currentMenu = s.nextMenu;
        s.nextMenu = kNoBlock;
    }
    if (!buildMenu()) return -1;
    return continueMenuChoice();
}

int repointLastChoice() {
    auto& s = interpreter();
    if (s.lastSelection >= 0 && s.lastChosenMenu != kNoBlock) {
        const int item = menuItem(s.lastChosenMenu, s.lastSelection, "MENUC");
        if (item == kNoBlock) return -1;
        const int field = item + 2;
        writeI16(field, static_cast<int16_t>(s.pc - field));
    }
    return showMenu();
}

void enableMenuItem(int block, int item, int on) {
    const int pos = menuItem(block, item, "CMDENA");
    if (pos == kNoBlock) return;
    writeI16(pos, on != 0 ? 1 : 0);
    setMenuCursor(block, 0);
}

void redirectMenuItem(int block, int item, int target) {
    const int pos = menuItem(block, item, "CMDSCR");
    if (pos == kNoBlock) return;
    writeI16(pos + 2, static_cast<int16_t>(target - (pos + 2)));
}

void selectNextMenu(int block) {
    MenuBlock b;
    if (!readMenuBlock(block, b)) return;
    interpreter().nextMenu = block;
    enterMenuBlock(block);
}

}  // namespace script
