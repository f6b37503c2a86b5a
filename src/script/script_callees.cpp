// The table of routines script commands lead to; the shell fills it at start-up.
#include "script/script_callees.h"

namespace script {

ScriptCallees& scriptCallees() {
    static ScriptCallees callees;
    return callees;
}

}  // namespace script
