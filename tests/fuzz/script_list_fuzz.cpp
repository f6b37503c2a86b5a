// Fuzz target: any bytes as a script whose menus are answered through the list window's own
// frame step, with the pointer moved and clicks and cancels given from the call count as
// the frames would give them.
#include <cstddef>
#include <cstdint>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "quiet_script.h"

namespace {

// The frames between two calls of a waiting menu: the pointer moves (far enough, now and
// then, to move the list by an item), the list follows, and a click or a cancel may come.
bool menuFrame() {
    if (!core::gameGlobals().menuPending || !msgwin::listWindow().active) return false;
    const int n = ++fuzz::menuCalls;
    auto& g = core::gameGlobals();
    g.pointerY = (n % 5 == 0 ? g.pointerY + 40 : g.pointerY - 3) % 480;
    msgwin::liststep(0);
    fuzz::checkList();
    auto& shell = core::shellState();
    if (n % 9 == 0) shell.cancelled = 1;
    if (n % 4 != 0) return false;
    shell.clicked = 1;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::runFuzzedScript(data, size, menuFrame);
    return 0;
}
