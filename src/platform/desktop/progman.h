// Program Manager commands ("[CreateGroup(...)][AddItem(...)]") carried out as a freedesktop
// menu folder and desktop entries: a group is a menu folder, an item a desktop entry.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::progman {

// What an item starts: the program and its arguments (host paths, UTF-8), the folder it
// starts in, and an icon name (may be empty). A desktop that ignores merged menus files an
// entry by its registered main category ("Game"), and shows the comment as its tooltip.
struct Launch {
    std::vector<std::string> argv;
    std::string workingFolder;
    std::string icon;
    std::string mainCategory;
    std::string comment;
};

// Turns an AddItem command line (GBK, a Windows path) into a launch; nullopt refuses it.
using Resolver = std::function<std::optional<Launch>(std::string_view commandLineGbk)>;

// Carries out a command string (GBK). Understood: CreateGroup(name), ShowGroup(name, n),
// DeleteGroup(name), AddItem(command line, name), ReplaceItem(name), DeleteItem(name).
// Items go to the group last created or shown, which stays current across calls, as it
// does in the Program Manager. False, with a trace line, when a command is malformed or
// unknown, has no current group or cannot write its files; commands before it stay done.
bool execute(std::string_view commandsGbk, const Resolver& resolve);

// Forgets the current group.
void reset();

// Where the files go: $XDG_DATA_HOME/applications/GROUPID-ITEMID.desktop, the folder's
// $XDG_DATA_HOME/desktop-directories/GROUPID.directory and
// $XDG_CONFIG_HOME/menus/applications-merged/GROUPID.menu.
std::string entryFile(std::string_view groupUtf8, std::string_view itemUtf8);
std::string directoryFile(std::string_view groupUtf8);
std::string menuFile(std::string_view groupUtf8);

}  // namespace platform::progman
