// The hooks into the floors above script; the shell fills them at start-up.
#include "script/script_hooks.h"

namespace script {

ScriptHooks& scriptHooks() {
    static ScriptHooks hooks;
    return hooks;
}

}  // namespace script
