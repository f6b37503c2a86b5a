// The script fuzz targets' shared part: every routine of other subsystems a no-op, menus
// answered from the call count, and a bounded run of the input as a script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "script/interpreter.h"
#include "script/script_callees.h"

namespace fuzz {

// Menu calls since the input's script started: the answers follow from it.
inline int menuCalls = 0;

// The list window relies on NUL-ended texts.
inline void checkMenuTexts(const core::MenuItemList& items) {
    for (const auto& item : items)
        if (!std::memchr(item.text, 0, sizeof item.text)) __builtin_trap();
}

inline void installQuietCallees() {
    auto& c = script::scriptCallees();
    c = script::ScriptCallees{};
    c.msgshownum = [](int) { core::gameGlobals().messagePause = false; };
    c.msgshow = [](const char*) {};
    c.msgwindow = [](int) {};
    c.msgclear = [] {};
    // Still choosing, a cancel, or a slot (some of them not offered) in turn.
    c.menuselect = [](core::MenuItemList& items, int cursor) {
        core::gameGlobals().menuPending = true;
        const int n = ++menuCalls;
        checkMenuTexts(items);
        if (n % 3 == 0) return -1;
        if (n % 7 == 0) return -2;
        return (n + cursor) % 14 - 1;
    };
    c.menuresume = [] {};
    c.listplace = [](int, int) {};
    c.listshow = [](int) {};
    c.listclose = [] {};
    c.mawaitm = [] { return 0; };
    c.bg = c.ecg = c.dispcg = c.fadein = c.vsyncs = c.bgm = c.effect = [](int) {};
    c.cg = c.fadeout = c.flash = [](int, int) {};
    c.raiseCgDirty = c.dispframe = c.dispdate = c.kabe = c.quake = [] {};
    c.eventscroll = [](int, int, int) {};
    c.gotosave = c.gotoload = c.openOptions = [] {};
    c.fatalExit = [](int) {};
}

// Runs the bytes as a script from a fresh interpreter and scenario for a bounded number of
// calls, or until it halts. Each input is a run of its own: the run's report would otherwise
// gather every input's script error.
inline void runFuzzedScript(const uint8_t* data, size_t size) {
    core::resetRunReport();
    script::resetInterpreter();
    core::scenario() = core::ScenarioState{};
    core::resetGameGlobals();
    menuCalls = 0;
    // Exactly as long as the input, so a read past the script's end is caught.
    std::vector<uint8_t> script(data, data + size);
    for (int call = 0; call < 4000 && !script::interpreter().halted; ++call)
        script::runscript(script);
}

}  // namespace fuzz
