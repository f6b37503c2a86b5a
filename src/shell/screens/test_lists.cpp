// The list handling shared by the test screens.
#include "shell/screens/test_lists.h"

#include "core/game_state.h"
#include "msgwin/list_window.h"

namespace shell {

// Gives the test screens one way to reopen a list, and turns the shell's confirm and cancel flags
// into one-time events: taking a set flag clears it, so one press acts once.
void openTestList(std::span<const std::string_view> items, int cursor) {
    msgwin::listclose();
    msgwin::listshow(0);
    msgwin::listopen(items, cursor);
    msgwin::listWindow().forceRedraw = true;
}

bool takeClicked() {
    auto& s = core::shellState();
    if (!s.clicked) return false;
    s.clicked = 0;
    return true;
}

bool takeCancelled() {
    auto& s = core::shellState();
    if (!s.cancelled) return false;
    s.cancelled = 0;
    return true;
}

int highlightedIndex() { return msgwin::listWindow().highlighted; }

}  // namespace shell
