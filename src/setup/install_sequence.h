// The install sequence around the dialog: what happens before it opens and after it closes.
#pragma once

#include <optional>
#include <string>

#include "setup/install_checks.h"
#include "setup/menu_items.h"
#include "setup/prompter.h"
#include "setup/title_picture.h"

namespace setup {

// The Windows folder of the current folder, where the medium is: "D:\SETUP", or "D:" for
// a drive root. Empty when no drive holds it.
std::string currentSourceFolder();

// Before the frame: the store must be usable, the source folder known (mydir), and an
// existing installation is only replaced when the player says so.
enum class Begin { Go, Declined, Failed };
Begin beginInstall(Prompter& prompter);

// The title picture from the source folder; nullopt after the message that the installer
// was started on its own.
std::optional<TitlePicture> loadTitle(Prompter& prompter);

// After the dialog: on Ok the menu group and the two registry values; otherwise the whole
// key goes. True when the installation was recorded.
bool finishInstall(DialogResult result, const Programs& programs, Prompter& prompter);

}  // namespace setup
