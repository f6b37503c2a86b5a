// The controller's and the touch screen's events in the main window and in its boxes: the
// open menu bar or box takes them as its keys, the game otherwise as its actions.
#pragma once

#include <SDL.h>

#include "platform/backend.h"
#include "platform/dialog_model.h"

namespace platform::action_events {

// A controller button, stick or trigger, a controller plugged in or out, or a finger; true
// when the event was one of them.
bool handleEvent(const SDL_Event& e, const WindowHandlers& h);
// Each loop pass after its events: a finger held still long enough hides the window, and a
// tap of the pass before clicks.
void tick(const WindowHandlers& h);
// A controller event inside an open box: true when it answered or changed the box.
bool boxEvent(dialog::Box& box, const SDL_Event& e);
// A key the player bound: pressed or let go as its action. True when the key is bound.
bool boundKey(int vk, bool down, bool repeat, const WindowHandlers& h);
// Opens the first popup of the menu bar, bringing the bar back first where the window took
// it away (Escape in full screen).
void openMenuBar(const WindowHandlers& h);
// Where clicks of the controller and bound keys land: the pointer's place on the picture.
void pointerOnPicture(int& x, int& y);

}  // namespace platform::action_events
