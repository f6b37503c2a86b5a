// The window object's construction and the game initialisation, in their fixed order.
#include "shell/game_init.h"

#include "graphics/layers.h"
#include "graphics/sysimages.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "resources/pack.h"
#include "script/places.h"
#include "script/scenario_state.h"
#include "script/scene_buffers.h"
#include "script/script_callees.h"
#include "shell/frame_tick.h"
#include "shell/menu_kind.h"
#include "sound/sound.h"

namespace shell {

// Brings the game to its starting state in two stages. The first sets the current and saved modes
// and resets the script state and scene record; the second allocates the pack buffer, connects the
// frame steps and script callees, loads the system images and resets the sound, text and layer
// settings.
void constructMainWindowObject() {
    setMode(Logo);
    shellGlobals().savedMode = Logo;
    script::newGameReset();
    script::allocateSceneBuffers();
    script::resetPlaceTable();
    msgwin::sceneclear();
}

void gameInit() {
    resources::allocatePackBuffer();
    // Empties the frame table before filling it, so steps put in before this call are lost.
    installGameSteps();
    script::installScriptCallees();
    graphics::loadsysimages();
    // While this is false the frame tick runs the layer updates.
    shellGlobals().fullPicture = false;
    sound::switchesOn();
    msgwin::setTextSpeed(1);
    setMenuKind(0);
    msgwin::listinit();
    msgwin::msginit();
    graphics::initbglayer();
    graphics::initcglayer();
    graphics::initwall();
    graphics::initdatelayer();
    msgwin::markerclear();
}

}  // namespace shell
