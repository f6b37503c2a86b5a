// The player's music, sound, full-screen and scale choices, kept from one run to the next.
#pragma once

#include "platform/platform.h"

namespace shell {

// The platform options with the kept scale when the command line gave none; from here on
// the settings are kept, when the platform keeps any.
platform::Options withKeptSettings(const platform::Options& options);
// After the game's initialisation: the switches and the display as the player left them.
void applyKeptSettings();
// Writes the switches and display as they are now, when settings are kept.
void keepSettings();
void resetKeptSettings();

}  // namespace shell
