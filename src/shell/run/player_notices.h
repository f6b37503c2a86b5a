// The boxes a player sees before the game ends on a fault: a missing file of the medium, a
// start with no installation recorded, an installation record that cannot be read.
#pragma once

#include "shell/run/command_line.h"

namespace shell {

// The script floor's fatal exit: the player's notice of the fault first, then the exit.
void fatalExitWithNotice(int code);
// Once the folders are read: false, after the box that says why and how to mend it, when a
// player's start cannot play from them (the record cannot be read, nothing is recorded, or
// the recorded medium is missing). Other starts are only told on standard error.
bool startFoldersUsable(const CommandLine& commandLine);

}  // namespace shell
