// The whole game reset, with the screen, the message window and the list window as the game
// initialisation leaves them, on a fresh headless backend: what a script's commands reach.
#pragma once

#include "core/state_registry.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"

namespace testing_support {

inline void freshScreenAndWindows() {
    platform::headless::reset();
    platform::resetMessageQueue();
    core::resetGame();
    msgwin::listinit();
    msgwin::msginit();
    graphics::initLayers();
}

}  // namespace testing_support
