// The real backend's dialogs: message boxes, the About box and the help viewer.
#pragma once

#include <SDL.h>

#include <string_view>

namespace platform::sdl_dialogs {

// A modal OK box over parent (may be null); on stderr when no box can be shown.
void messageBox(SDL_Window* parent, std::string_view textUtf8, std::string_view captionUtf8);
void about(SDL_Window* parent);
// Opens the help page next to the program with xdg-open, without waiting for it.
void openHelp();
// Collects help viewers that have exited, so none lingers as a zombie.
void reapHelpViewers();

}  // namespace platform::sdl_dialogs
