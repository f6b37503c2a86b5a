// The game's step of each mode and its per-frame layer updates.
#include "shell/frame_tick.h"

namespace shell {

void installGameSteps() {
    auto& steps = frameSteps();
    steps = FrameSteps{};
    steps.modeSteps[WaitIcon] = waitIconStep;
    steps.modeSteps[WaitReturn] = waitIconStep;
    steps.modeSteps[WaitClickReturn] = waitIconStep;
}

}  // namespace shell
