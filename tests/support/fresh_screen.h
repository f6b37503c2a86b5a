// The screen, sound, message window and list window as the game initialisation leaves
// them, on a fresh headless backend: what a script's commands reach.
#pragma once

#include "graphics/graphics_reset.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "sound/sound.h"

namespace testing_support {

inline void freshScreenAndWindows() {
    platform::headless::reset();
    platform::resetMessageQueue();
    graphics::resetGraphics();
    sound::resetSound();
    msgwin::resetListWindow();
    msgwin::resetMenus();
    msgwin::resetMarkers();
    msgwin::resetMessageWindow();
    msgwin::listinit();
    msgwin::msginit();
    graphics::initLayers();
}

}  // namespace testing_support
