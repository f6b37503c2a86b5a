// The window object's construction and the game initialisation, in their fixed order.
#include "shell/window/game_init.h"

#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "graphics/sysimages.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "resources/pack.h"
#include "save/save_screens.h"
#include "script/day_loop.h"
#include "script/places.h"
#include "script/script_hooks.h"
#include "shell/comforts/comforts.h"
#include "shell/screens/options.h"
#include "shell/run/player_notices.h"
#include "shell/screens/questions.h"
#include "shell/window/menu_kind.h"
#include "sound/sound.h"

namespace shell {

namespace {

// SAVE, LOAD and EXEC lead to screens above the script floor: hooks, as script cannot
// include save or shell.
void installScriptHooks() {
    // Assigning a fresh ScriptHooks first puts any hook not named below back to its default.
    auto& h = script::scriptHooks();
    h = script::ScriptHooks{};
    h.openOptions = [] { openOptions(); };
    h.gotosave = save::gotosave;
    h.gotoload = save::gotoload;
    h.fatalExit = fatalExitWithNotice;
}

}  // namespace

void newGameObjectReset() {
    core::newGameReset();
    script::resetPlaceTable();
    msgwin::sceneclear();
    script::resetDayLoop();
    comforts::forgetGame();
}

// startUp() calls this before platform::startup() and core::readFolders(), so nothing here may
// count on the window or the game's folders. With savedMode also at Logo, a return to the saved
// mode has a valid target from the start.
void constructMainWindowObject() {
    core::setMode(core::Logo);
    core::gameGlobals().savedMode = core::Logo;
    core::allocateSceneBuffers();
    newGameObjectReset();
}

// The guide is written after the reset, so that the reset cannot undo it; any negative value skips
// the write.
void startNewGame(int guide) {
    newGameObjectReset();
    if (guide >= 0) core::setWork(core::kWorkGuide, guide);
    showDayScreen();
    msgwin::msgwindow(0);
    core::setMode(core::Day);
}

// The date is drawn from the clock as it stands now; startAtStartPoint() calls dispdate() again
// when it moves the clock afterwards.
void showDayScreen() {
    graphics::setbglayer(1);
    graphics::setdatelayer(1);
    graphics::dispdate();
    msgwin::liststyle(0);
}

// Has to run before applyKeptSettings(): the switches set here are defaults, which would otherwise
// replace the player's kept music and sound choices.
void gameInit() {
    resources::allocatePackBuffer();
    installScriptHooks();
    graphics::loadsysimages();
    graphics::layerState().fullPicture = false;
    sound::switchesOn();
    msgwin::setTextSpeed(1);
    setMenuKind(0);
    msgwin::listinit();
    msgwin::msginit();
    graphics::initLayers();
    msgwin::markerclear();
}

}  // namespace shell
