// The one instance of the installer's state.
#include "setup/setup_state.h"

namespace setup {

SetupState& state() {
    static SetupState instance;
    return instance;
}

void resetState() { state() = SetupState{}; }

}  // namespace setup
