// Start-up of the game: the window object's reset and the game initialisation.
#pragma once

namespace shell {

// The main window object's constructor work: modes 1/1 and the new-game reset.
void constructMainWindowObject();
// The window object's new-game reset: scenario state, place table, seen scenes, day loop.
void newGameObjectReset();
// Starts the day mode as the new-game questions end; guide 0 to 6 sets W40, -1 keeps it.
void startNewGame(int guide);
// The screen the day mode keeps: background and date plate on, the date shown, and the
// script-menu list style.
void showDayScreen();
// Allocates the game's buffers, loads the start-up pictures and resets each screen part.
void gameInit();

}  // namespace shell
