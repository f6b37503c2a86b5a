// Whether the game or another installer already runs: both ways of starting the installer
// ask before anything is read or written.
#pragma once

#include "platform/host/single_instance.h"

namespace setup {

// The game's own lock answers; a running game is asked to raise its window.
bool gameRunning();
// Takes the installer's lock into self, or returns true when another installer holds it.
bool installerRunning(platform::single_instance::Instance& self);

}  // namespace setup
