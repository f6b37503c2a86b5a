// One frame of the game: the mode step, the layer refresh, the windows, the frame's end.
#pragma once

#include <array>

#include "shell/shell_state.h"

namespace shell {

// What a frame runs, as a table so that a test can put recording fakes in its place.
struct FrameSteps {
    std::array<void (*)(), kModeCount + 1> modeSteps{};  // indexed by mode; null runs nothing
    std::array<void (*)(int layerSet), 5> layerUpdates{};  // wall, bg, cg, date, markers
    void (*liststep)(int layerSet) = nullptr;
    void (*msgstep)(int layerSet) = nullptr;
};

FrameSteps& frameSteps();
// Fills the table with the game's own steps.
void installGameSteps();

void frameTick();
// The frame's end: the frame counter advances and one random number is drawn and dropped.
void endOfFrameStep();
// The wait-icon animation of modes 8, 11 and 14.
void waitIconStep();
// Asks the main window to close once the current frame has finished.
void fatalExit(int code);

}  // namespace shell
