// Playing a scene without hands (--auto, --choose): waits are clicked through and menus are
// answered with the confirm and pointer moves that a player's clicks and arrow keys give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace shell {

// How long a wait or a menu stays on screen before it is answered, so that it can be read.
constexpr uint32_t kAutoPauseMs = 400;

struct AutoPlay {
    bool clickWaits = false;   // --auto
    std::vector<int> choices;  // --choose: items counted from 0 in the order shown
    size_t nextChoice = 0;
    bool waiting = false;      // a wait or menu that will be answered is on screen
    uint32_t since = 0;        // clock when it was first seen
};
AutoPlay& autoPlay();
void resetAutoPlay();

// Once a frame, before the frame tick: answers the wait or menu on screen once it has been
// shown for the pause.
void autoPlayStep();

}  // namespace shell
