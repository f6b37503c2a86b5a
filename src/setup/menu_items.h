// The installer's program group: the Program Manager commands it sends and what the items
// start on this system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop/progman.h"

namespace setup {

// The host programs the items start; by default found beside the running installer.
struct Programs {
    std::string game;      // the game program
    std::string installer; // this program, started with --uninstall
    std::string helpPage;  // the game's help page, opened with xdg-open
};
Programs programsBesideInstaller();

// One command string (GBK) in its own conversation: 1 when it was carried out, else 0.
int vm_ProgManCmd(std::string_view commandGbk, const Programs& programs);

// The seven commands of an installation, items pointing into the source folder sourceGbk.
// Failures are not reported: a missing menu entry does not stop the game from running.
void sendGroupCommands(const std::string& sourceGbk, const Programs& programs);

// Removes the group and its items; false when a file could not be removed.
bool removeGroup(const Programs& programs);

// AddItem's command line ("D:\MEDIUM\Velmoranth.exe") as what it starts here: the game,
// the help page or the uninstaller, in the host folder of the Windows folder.
std::optional<platform::progman::Launch> resolveItem(std::string_view commandLineGbk,
                                                     const Programs& programs);

}  // namespace setup
