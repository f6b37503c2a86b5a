// The event translation of the real backend's window.
#pragma once

#include <SDL.h>

#include "platform/backend.h"

namespace platform::sdl_events {

// One SDL event: a key, a button or pointer motion for the game or the menu bar, a window
// change, the close box or the end of a tune.
void handleEvent(const SDL_Event& e, const WindowHandlers& h);

}  // namespace platform::sdl_events
