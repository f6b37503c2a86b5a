// The routines of other subsystems that script commands lead to, as a table so that a test
// can put recording fakes in their place. A missing routine is traced as not built yet.
#pragma once

#include "core/menu_items.h"

namespace script {

struct ScriptCallees {
    // Message window and list window.
    void (*msgshownum)(int n) = nullptr;
    void (*msgshow)(const char* gbk) = nullptr;  // reads the whole text during the call
    void (*msgwindow)(int on) = nullptr;
    void (*msgclear)() = nullptr;
    int (*menuselect)(core::MenuItemList& items, int cursor) = nullptr;
    // After a cancel that the menu ignores: the next menuselect call resumes the open
    // selection instead of starting it afresh.
    void (*menuresume)() = nullptr;
    void (*listplace)(int x, int y) = nullptr;
    void (*listshow)(int on) = nullptr;
    void (*listclose)() = nullptr;
    int (*mawaitm)() = nullptr;
    // The place chooser's list style and map markers.
    void (*liststyle)(int style) = nullptr;
    void (*markerclear)() = nullptr;
    void (*markerplace)(int area, int slot) = nullptr;
    // Display commands and effects.
    void (*bg)(int n) = nullptr;
    void (*raiseCgDirty)() = nullptr;
    void (*cg)(int a, int b) = nullptr;
    void (*ecg)(int n) = nullptr;
    void (*dispframe)() = nullptr;
    void (*dispdate)() = nullptr;
    void (*dispcg)(int n) = nullptr;
    void (*eventscroll)(int a, int b, int speed) = nullptr;
    void (*kabe)() = nullptr;
    void (*fadein)(int n) = nullptr;
    void (*fadeout)(int a, int b) = nullptr;
    void (*flash)(int a, int b) = nullptr;
    void (*quake)() = nullptr;
    void (*vsyncs)(int n) = nullptr;
    // The day loop's and the place chooser's pictures.
    void (*dispplacebg)(int n) = nullptr;
    void (*dispcitymap)() = nullptr;
    void (*dispareacg)(int n) = nullptr;
    void (*setcglayer)(int on) = nullptr;
    // Sound.
    void (*bgm)(int n) = nullptr;
    void (*effect)(int n) = nullptr;
    // Screens the script can open.
    void (*gotosave)() = nullptr;
    void (*gotoload)() = nullptr;
    void (*openOptions)() = nullptr;
    void (*fatalExit)(int code) = nullptr;
};

ScriptCallees& scriptCallees();
// Fills the table with the game's own routines.

}  // namespace script
