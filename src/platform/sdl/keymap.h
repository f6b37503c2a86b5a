// Virtual-key codes for SDL keys, as the game's key handlers expect them.
#pragma once

#include <SDL.h>

namespace platform {

// The virtual-key code of a key, or 0 for a key the game never sees.
int virtualKeyFor(SDL_Keycode key);
// True if any key that maps to vk is down in the keyboard state (SDL_GetKeyboardState).
bool virtualKeyDown(int vk, const Uint8* keyboardState, int keyCount);

}  // namespace platform
