// The benchmarks' day of a new game with its message window open, on the headless backend.
#pragma once

#include "core/state_registry.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/window/game_init.h"

namespace bench_support {

inline void startDay() {
    platform::selectBackend(true);
    platform::headless::reset();
    core::resetGame();
    shell::constructMainWindowObject();
    shell::startNewGame(0);
    msgwin::msgwindow(1);
}

}  // namespace bench_support
