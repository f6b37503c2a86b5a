// Installing and uninstalling without the dialogs, for scripts.
#pragma once

#include <string>

#include "setup/menu_items.h"
#include "setup/prompter.h"

namespace setup {

// setup --unattended [FOLDER]: the dialog's checks on FOLDER (UTF-8; empty: the folder the
// dialog would propose) and the same records, unless the game or another installer runs.
// Exit status: 0 when installed, or when an
// installation exists and was left alone; 1 otherwise.
int installUnattended(const std::string& folderUtf8, const Programs& programs,
                      Prompter& prompter);

// setup --uninstall: removes the menu group and the registry values. The SaveData folder
// goes only when deleteSaves is set or the player says yes to the question. Exit status 0
// when everything that was asked for was removed, else 1.
int uninstall(bool deleteSaves, const Programs& programs, Prompter& prompter);

}  // namespace setup
