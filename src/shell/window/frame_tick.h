// One frame of the game: the mode step, the layer refresh, the windows, the frame's end.
#pragma once

namespace shell {

// The step of the mode (none for a mode without one).
void runModeStep(int mode);

void frameTick();

}  // namespace shell
