// The player's words for a file of the game that cannot be found, and the host path that
// names where the game looked.
#pragma once

#include <string>
#include <string_view>

namespace core {

// How a player mends a medium that is missing or incomplete.
constexpr const char* kReinstallAdvice = "请到游戏CD的资料夹中执行 setup\n重新安装游戏";

// "找不到游戏档案 WHAT", where the game looked, and the advice; texts in UTF-8.
std::string missingFileNotice(std::string_view what, std::string_view where);
// A Windows path as the host path a player can look up: a relative one is taken from the
// current folder. The path itself when no drive holds it.
std::string shownPath(std::string_view windowsPath);

}  // namespace core
