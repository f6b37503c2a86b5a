// The event translation of the real backend's window.
#pragma once

#include <SDL.h>

#include "platform/backend.h"
#include "platform/menu_model.h"

namespace platform::sdl_events {

// One SDL event: a key, a button or pointer motion for the game or the menu bar, a window
// change, the close box or the end of a tune.
void handleEvent(const SDL_Event& e, const WindowHandlers& h);
// Keeps the key and button state in step with the event stream; handleEvent does it first,
// a loop of its own that takes events instead must too.
void trackState(const SDL_Event& e);
// Redraws the menu bar as the outcome says, posting the command chosen.
void applyMenu(const menu::Outcome& outcome);
// GetAsyncKeyState as a handler sees it: the key or button state as of the event handled,
// so a press and release that arrive within one frame still read as a press.
bool downAsOfEvent(int vk);

}  // namespace platform::sdl_events
