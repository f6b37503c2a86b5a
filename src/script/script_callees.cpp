// The routines script commands lead to, wired to the subsystems that provide them.
#include "script/script_callees.h"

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
    c.bgm = sound::bgm;
    c.effect = sound::effect;
}

}  // namespace script
