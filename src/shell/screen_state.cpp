// The screens' state.
#include "shell/screens.h"

namespace shell {

ScreenState& screenState() {
    static ScreenState instance;
    return instance;
}

void resetScreens() {
    // Assigned in place, so references from screenState() stay valid while the fields return to
    // their defaults.
    screenState() = ScreenState{};
}

}  // namespace shell
