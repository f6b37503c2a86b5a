// The menu entry table: each entered menu block with its parent and remembered cursor.
#include "script/script_machine.h"

namespace script {

namespace {

MenuEntry* findEntry(int block) {
    auto& s = interpreter();
    for (int i = 0; i < s.entryCount; ++i)
        if (s.entries[i].block == block) return &s.entries[i];
    return nullptr;
}

// The entry of a block that is read; a script error when there is none.
MenuEntry* entryToRead(int block) {
    if (block == kNoBlock) {
        scriptError("err script null.");
        return nullptr;
    }
    MenuEntry* entry = findEntry(block);
    if (!entry) scriptError("Error : Can't find entry command.");
    return entry;
}

}  // namespace

void clearMenuEntries() {
    auto& s = interpreter();
    s.entries = {};
    s.entryCount = 0;
}

void enterMenuBlock(int block) {
    auto& s = interpreter();
    if (block == kNoBlock) {
        scriptError("err script null.");
        return;
    }
    if (s.entryCount == kMenuEntryCount) {
        scriptError("script command memory error");
        return;
    }
    if (findEntry(block)) return;
    // The caller has checked that the block's header lies inside the script.
    const int16_t parentField = readI16(block + 1);
    s.entries[s.entryCount++] = {block, parentField == 0 ? kNoBlock : block + 1 + parentField, 0};
}

void setMenuCursor(int block, int cursor) {
    if (block == kNoBlock) {
        scriptError("err script null.");
        return;
    }
    if (MenuEntry* entry = findEntry(block)) entry->cursor = static_cast<int16_t>(cursor);
}

int menuCursor(int block) {
    const MenuEntry* entry = entryToRead(block);
    return entry ? entry->cursor : 0;
}

int menuParent(int block) {
    const MenuEntry* entry = entryToRead(block);
    return entry ? entry->parent : kNoBlock;
}

}  // namespace script
