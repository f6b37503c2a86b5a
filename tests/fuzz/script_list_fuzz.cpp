// Fuzz target: any bytes as a script whose menus go to the real list window, with the
// pointer moved and clicks and cancels given from the call count as the frames would give
// them; the other subsystems' routines are no-ops.
#include <cstddef>
#include <cstdint>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "quiet_script.h"

namespace {

// One frame of a waiting menu: the pointer moves (far enough, now and then, to move the
// list by an item), the list follows, and a click or a cancel may come.
int menuFrame(core::MenuItemList& items, int cursor) {
    const int n = ++fuzz::menuCalls;
    fuzz::checkMenuTexts(items);
    auto& g = core::gameGlobals();
    g.pointerY = (n % 5 == 0 ? g.pointerY + 40 : g.pointerY - 3) % 480;
    msgwin::liststep(0);
    auto& shell = core::shellState();
    if (n % 4 == 0) shell.clicked = 1;
    if (n % 9 == 0) shell.cancelled = 1;
    const int answer = msgwin::menuselect(items, cursor);
    const auto& l = msgwin::listWindow();
    if (l.count < 0 || l.count > msgwin::kListItemCapacity || l.row < 0 || l.row > l.count)
        __builtin_trap();
    if (answer >= core::kMenuSlots || (answer >= 0 && items[size_t(answer)].shown == 0))
        __builtin_trap();
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::installQuietCallees();
    auto& c = script::scriptCallees();
    c.menuselect = menuFrame;
    c.menuresume = msgwin::menuresume;
    c.listplace = msgwin::listplace;
    c.listshow = msgwin::listshow;
    c.listclose = msgwin::listclose;
    c.liststyle = msgwin::liststyle;
    c.markerclear = msgwin::markerclear;
    c.markerplace = msgwin::markerplace;
    msgwin::resetListWindow();
    msgwin::resetMenus();
    msgwin::resetMarkers();
    msgwin::listinit();
    fuzz::runFuzzedScript(data, size);
    return 0;
}
