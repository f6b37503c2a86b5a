// Following the scenario state for authors: the scene that runs, the flags and words as it
// began, and a "state" trace line for each flag or word that changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/scenario_state.h"

namespace shell {

struct StateWatch {
    bool on = false;
    bool traceLines = false;  // a "state" line for each change
    std::string fetched;      // the scene script read last, "SJ000"
    std::string scene;        // the scene that runs, or ran last
    std::array<uint8_t, core::kFlagCount> flagsAtStart{};
    std::array<int16_t, core::kWorkCount> workAtStart{};
};
StateWatch& stateWatch();
void resetStateWatch();

// Starts following the state: the scenes as they are read and start, and with traceLines
// every change in the trace. Until then nothing listens and nothing is written.
void startStateWatch(bool traceLines);

struct StateChange {
    bool flag = false;
    int number = 0;
    int before = 0, after = 0;
};
// The flags, then the words, whose values differ from those the running scene began with.
std::vector<StateChange> changesSinceSceneStart();
// Where the game is as a change is made: "SJ000:12" (the scene and its command's byte), the
// source line "scene.vms:7" of a lone scene with its line map, "between scenes", or "start"
// before the first scene.
std::string whereNow();

}  // namespace shell
