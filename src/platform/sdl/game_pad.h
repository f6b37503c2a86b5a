// Game controllers through SDL's controller layer: its mapping database, the
// SDL_GAMECONTROLLERCONFIG variable and a mapping file of the player's, plugged in and out
// while the game runs.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/input_bindings.h"

namespace platform::game_pad {

// The player's own mapping file: gamecontrollerdb.txt in the game's config folder.
std::string mappingFile();
// Starts SDL's controller layer and adds the player's mappings; a controller already
// plugged in arrives as a device-added event. False (one trace line) when SDL cannot.
bool start();
void stop();

// The button that a controller event names, from a button or a trigger or stick moved past
// its half; false for any other event. down: pressed or let go. For a stick, source is the
// direction's own (so that the stick and the D-pad never release each other).
struct PadPress {
    PadButton button;
    bool down;
    int source;
};
// Axis events can give two: a stick leaving one side for the other.
int pressesOf(const SDL_Event& e, PadPress (&presses)[2]);
// A controller plugged in or out; true when the event was one.
bool plugEvent(const SDL_Event& e);

// The first controller used takes over from the pointer, which hides; a mouse move brings it
// back.
void hidePointer();
void showPointer();

}  // namespace platform::game_pad
