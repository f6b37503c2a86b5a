// One frame of the game: the mode step, the layer refresh, the windows, the frame's end.
#pragma once

#include <array>

#include "core/game_state.h"

namespace shell {

// What a frame runs, as a table so that a test can put recording fakes in its place.
struct FrameSteps {
    std::array<void (*)(), core::kModeCount + 1> modeSteps{};  // indexed by mode; null runs nothing
    std::array<void (*)(int layerSet), 5> layerUpdates{};      // wall, bg, cg, date, markers
    void (*liststep)(int layerSet) = nullptr;
    void (*msgstep)(int layerSet) = nullptr;
};

FrameSteps& frameSteps();
// Fills the table with the game's own steps.
void installGameSteps();

void frameTick();

}  // namespace shell
