// One reset over the core floor's state.
#include "core/core_reset.h"

#include "core/folders.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"

namespace core {

void resetCore() {
    resetGameGlobals();
    resetGameRandom();
    core::resetRecord(scenario());
    clearSceneBuffers();
    core::resetRecord(folders());
    resetRunReport();
}

}  // namespace core
