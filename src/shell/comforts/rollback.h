// Rollback: the game copied at the start of every page and menu of the day, so that the
// player can step back through them and forward again, or choose otherwise from a past one.
#pragma once

#include <cstddef>

namespace shell::comforts {

// The message window drew a page's first lines, or a script menu opened: once the frame
// ends, the game there becomes a point.
void notePointDue();
// After the game's frame: takes a due point; outside the day's pages and menus (the title,
// the save, load and options screens, the endings) every point is forgotten, so that no step
// back crosses them.
void rollbackAfterFrame();

// True while the game stands on a past point: it stays still there until the player steps
// on or gives it an input.
bool rollbackBrowsing();
// One or more points back (from the game as it runs: first to the point before the page or
// menu now shown); false when there is none to go to.
bool stepBack(int points);
// Forward through the points already visited, and at last to the game as it was left.
bool stepForward(int points);
// The player gives the game an input at a past point: the points after it are dropped and
// the game goes on from there.
void resumeFromPoint();
// Back to the game as it was left, from wherever the player stands.
void returnToPresent();
// To the point of a page the backlog shows (the frame counter at which it was drawn).
bool stepBackToPoint(long id);

void forgetPoints();
size_t rollbackPointCount();
void resetRollback();

}  // namespace shell::comforts
