// The routines script commands lead to, wired to the subsystems that provide them.
#include "script/script_callees.h"

#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "shell/frame_tick.h"
#include "sound/sound.h"

namespace script {

ScriptCallees& scriptCallees() {
    static ScriptCallees callees;
    return callees;
}

void installScriptCallees() {
    auto& c = scriptCallees();
    c = ScriptCallees{};
    c.fatalExit = shell::fatalExit;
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
}

}  // namespace script
