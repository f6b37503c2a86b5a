// The step after a successful load: the game the file holds takes over from the one that ran.
#include "core/game_state.h"
#include "graphics/layers.h"
#include "msgwin/menus.h"
#include "platform/platform.h"
#include "save/save_screens.h"
#include "script/day_loop.h"
#include "script/interpreter.h"
#include "script/place_chooser.h"
#include "script/places.h"
#include "script/scene_run.h"
#include "sound/sound.h"

namespace save {

void afterLoad() {
    platform::trace("afterLoad()");
    // A scene left running would go on with the loaded words (its place, its hour) and end
    // the loaded game's first cycle as its own. A lone scene is the whole run: it goes on.
    if (!script::sceneRun().active) {
        script::resetInterpreter();
        auto& g = core::gameGlobals();
        g.messagePause = g.menuPending = false;
        // Whoever that scene showed leaves with it.
        graphics::setcglayer(0);
    }
    // The tune and the sound of the game that ran stop with it; the loaded game's music
    // starts from its beginning, as after a load at start-up.
    sound::midistop();
    sound::sndstop();
    sound::resetSound();
    // Its cycle state belongs to the game that ran: a load from the title meets it cleared.
    script::resetDayLoop();
    script::resetPlaceChooser();
    msgwin::resetMenus();
    // Place 30 opens from the loaded flag 300 when the chooser next opens.
    script::resetPlaceTable();
}

}  // namespace save
