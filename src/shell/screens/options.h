// The options screen: opened from the game, its step, and its menu.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace shell {

int openOptions();
void optionsStep();
// Shows the menu if it is not shown yet; the choice once a confirm came, else -1.
int optionsMenu(const std::string& gbkText, std::span<const std::string_view> items, int cursor);

}  // namespace shell
