// The wait-icon step of modes 8, 11 and 14: the guide's icon turning while a page waits.
#pragma once

#include <cstdint>

namespace shell {

struct WaitIconState {
    int32_t iconFrame = 0;  // the frame drawn next, 0 to 2
};

WaitIconState& waitIconState();
void resetWaitIcon();

void waitIconStep();

}  // namespace shell
