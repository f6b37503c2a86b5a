// What the test screens share: opening their lists and taking the confirm and cancel flags.
#pragma once

#include <span>
#include <string_view>

namespace shell {

// listclose, listshow (0), listopen on the row, and a redraw of the list forced.
void openTestList(std::span<const std::string_view> items, int cursor);
// Each takes its flag: true if it was set.
bool takeClicked();
bool takeCancelled();
// The list window's highlighted index.
int highlightedIndex();

}  // namespace shell
