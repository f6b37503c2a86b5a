// Start-up of the game: the window object's reset and the game initialisation.
#pragma once

namespace shell {

// The main window object's constructor work: modes 1/1 and the new-game reset.
void constructMainWindowObject();
// Allocates the game's buffers, loads the start-up pictures and resets each screen part.
void gameInit();

}  // namespace shell
