// The game's main-window resources: its menu, the window's title and the boxes' caption and
// About text, handed to the platform at start-up.
#pragma once

#include "platform/platform.h"

namespace shell {

// The caption of the game's message boxes and of its About box.
constexpr const char* kTitleCaption = "Lumenbrookvale  Windows 9x";

// Menu resource 128 as it starts (music and sound checked), with the comforts' switches
// (checked) and their two running modes (unchecked) after the original items.
platform::WindowResources windowResources();

}  // namespace shell
