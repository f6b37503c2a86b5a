// The window object's construction and the game initialisation, in their fixed order.
#include "shell/window/game_init.h"

#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "graphics/sysimages.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "resources/pack.h"
#include "script/day_loop.h"
#include "save/save_screens.h"
#include "script/places.h"
#include "script/script_callees.h"
#include "shell/comforts/comforts.h"
#include "shell/screens/options.h"
#include "shell/screens/questions.h"
#include "shell/window/frame_tick.h"
#include "shell/window/menu_kind.h"
#include "sound/sound.h"

namespace shell {

namespace {

// The routines script commands lead to, wired to the subsystems that provide them.
void installScriptCallees() {
    auto& c = script::scriptCallees();
    c = script::ScriptCallees{};
    c.fatalExit = core::fatalExit;
    c.msgshownum = msgwin::msgshownum;
    c.msgshow = msgwin::msgshow;
    c.msgwindow = msgwin::msgwindow;
    c.msgclear = msgwin::msgclear;
    c.menuselect = msgwin::menuselect;
    c.menuresume = msgwin::menuresume;
    c.listplace = msgwin::listplace;
    c.listshow = msgwin::listshow;
    c.listclose = msgwin::listclose;
    c.mawaitm = msgwin::mawaitm;
    c.liststyle = msgwin::liststyle;
    c.markerclear = msgwin::markerclear;
    c.markerplace = msgwin::markerplace;
    c.bgm = sound::bgm;
    c.effect = sound::effect;
    c.bg = graphics::bg;
    c.raiseCgDirty = graphics::raiseCgDirty;
    c.cg = graphics::cg;
    c.ecg = graphics::ecg;
    c.dispframe = graphics::dispframe;
    c.dispdate = graphics::dispdate;
    c.dispcg = graphics::dispcg;
    c.eventscroll = graphics::eventscroll;
    c.kabe = graphics::kabe;
    c.fadein = graphics::fadein;
    c.fadeout = graphics::fadeout;
    c.flash = graphics::flash;
    c.quake = graphics::quake;
    c.vsyncs = graphics::vsyncs;
    c.dispplacebg = graphics::dispplacebg;
    c.dispcitymap = graphics::dispcitymap;
    c.dispareacg = graphics::dispareacg;
    c.setcglayer = graphics::setcglayer;
    c.openOptions = [] { openOptions(); };
    c.gotosave = save::gotosave;
    c.gotoload = save::gotoload;
}

}  // namespace

void newGameObjectReset() {
    core::newGameReset();
    script::resetPlaceTable();
    msgwin::sceneclear();
    script::resetDayLoop();
    comforts::forgetGame();
}

void constructMainWindowObject() {
    core::setMode(core::Logo);
    core::gameGlobals().savedMode = core::Logo;
    core::allocateSceneBuffers();
    newGameObjectReset();
}

void startNewGame(int guide) {
    newGameObjectReset();
    if (guide >= 0) core::setWork(core::kWorkGuide, guide);
    showDayScreen();
    msgwin::msgwindow(0);
    core::setMode(core::Day);
}

void showDayScreen() {
    graphics::setbglayer(1);
    graphics::setdatelayer(1);
    graphics::dispdate();
    msgwin::liststyle(0);
}

void gameInit() {
    resources::allocatePackBuffer();
    installGameSteps();
    installScriptCallees();
    graphics::loadsysimages();
    graphics::layerState().fullPicture = false;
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
