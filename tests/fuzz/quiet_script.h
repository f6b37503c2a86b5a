// The script fuzz targets' shared part: the engine's own screen, sound, message window and
// list window on the headless backend, menus answered from the call count, and a bounded run
// of the input as a script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../support/fresh_screen.h"
#include "core/game_state.h"
#include "graphics/effects_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "script/interpreter.h"
#include "script/script_hooks.h"

namespace fuzz {

// Calls with a menu open since the input's script started: the answers follow from it.
inline int menuCalls = 0;

// The list window relies on NUL-ended texts.
inline void checkMenuTexts(const core::MenuItemList& items) {
    for (const auto& item : items)
        if (!std::memchr(item.text, 0, sizeof item.text)) __builtin_trap();
}

// Each input is a game of its own: a fresh backend and fresh subsystems. A script error's
// exit is not asked of a window, so that inputs do not pile up requests to close.
inline void startQuietGame() {
    script::scriptHooks() = script::ScriptHooks{};
    script::scriptHooks().fatalExit = [](int) {};
    testing_support::freshScreenAndWindows();
    // No frame of an effect is looked at: showing each would only slow the run down.
    graphics::effectsState().presentFrame = [] {};
    menuCalls = 0;
}

// Still choosing, a cancel, or the pointer on a row (or above the rows) and a click, in turn,
// as the frames between two calls would give them. True when a click was given.
inline bool answerOpenMenu() {
    if (!core::gameGlobals().menuPending || !msgwin::listWindow().active) return false;
    const int n = ++menuCalls;
    auto& shell = core::shellState();
    if (n % 3 == 0) return false;
    if (n % 7 == 0) {
        shell.cancelled = 1;
        return false;
    }
    msgwin::listWindow().highlighted = n % (msgwin::menuState().shown + 1) - 1;
    shell.clicked = 1;
    return true;
}

// The list window's rows and highlight stay inside its item table.
inline void checkList() {
    const auto& l = msgwin::listWindow();
    if (l.count < 0 || l.count > msgwin::kListItemCapacity || l.row < 0 || l.row > l.count)
        __builtin_trap();
}

// A choice the script took is one of the items it offered.
inline void checkChoice() {
    const auto& s = script::interpreter();
    if (s.lastSelection >= core::kMenuSlots ||
        (s.lastSelection >= 0 && s.items[size_t(s.lastSelection)].shown == 0))
        __builtin_trap();
}

// Runs the bytes as a script for a bounded number of calls, or until it ends or halts; before each
// call an open menu gets the frames' input from menuFrame. A text is read at once: the
// message pause ends after every call.
template <class MenuFrame>
void runFuzzedScript(const uint8_t* data, size_t size, MenuFrame menuFrame) {
    startQuietGame();
    // Exactly as long as the input, so a read past the script's end is caught.
    std::vector<uint8_t> script(data, data + size);
    // The game would load another scene once this one ends: the run ends with it.
    int result = -1;
    for (int call = 0; call < 4000 && result == -1 && !script::interpreter().halted; ++call) {
        const bool clicked = menuFrame();
        result = script::runscript(script);
        checkMenuTexts(script::interpreter().items);
        checkList();
        if (clicked) checkChoice();
        core::gameGlobals().messagePause = false;
    }
}

}  // namespace fuzz
