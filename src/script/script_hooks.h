// The screens and the exit a script command leads to that live on floors above script; the
// shell installs them at start-up.
#pragma once

#include <string>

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
    // For the authors' state view and trace: a scene's script member has been read into the
    // script buffer, and a script starts (before its first command). Null: nobody listens.
    void (*scriptFetched)(const std::string& member) = nullptr;
    void (*scriptStarted)() = nullptr;
};

ScriptHooks& scriptHooks();

}  // namespace script
