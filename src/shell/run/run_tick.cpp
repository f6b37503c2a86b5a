// One idle pass of the message loop.
#include "shell/run/run_tick.h"

#include "core/state_registry.h"
#include "platform/platform.h"
#include "shell/run/auto_play.h"
#include "shell/run/folder_watch.h"
#include "shell/run/scene_watch.h"
#include "shell/window/frame_tick.h"

namespace shell {

RunTicks& runTicks() {
    static RunTicks instance;
    return instance;
}

void resetRunTicks() { runTicks() = RunTicks{}; }

void runTick() {
    auto& t = runTicks();
    platform::setTraceFrame(t.passes);
    sceneWatchStep();
    folderWatchStep();
    autoPlayStep();
    frameTick();
    // Input handled before the next pass belongs to that pass's frame.
    platform::setTraceFrame(++t.passes);
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&runTicks>("shell.run_ticks", core::StateFloor::Shell, resetRunTicks);
}  // namespace

}  // namespace shell
