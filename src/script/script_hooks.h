// The screens and the exit a script command leads to that live on floors above script; the
// shell installs them at start-up.
#pragma once

#include "core/game_state.h"

namespace script {

struct ScriptHooks {
    // SAVE and LOAD open the save floor's screens.
    void (*gotosave)() = nullptr;
    void (*gotoload)() = nullptr;
    // EXEC opens the shell's options screen.
    void (*openOptions)() = nullptr;
    // A script error ends the game; a watched scene keeps its window instead.
    void (*fatalExit)(int code) = core::fatalExit;
};

ScriptHooks& scriptHooks();

}  // namespace script
