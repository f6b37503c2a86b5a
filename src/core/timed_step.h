// Deadlines on the wrapping millisecond clock and the timed-step pattern of the screens.
#pragma once

#include <cstdint>

namespace core {

uint32_t deadlineInSeconds(int s);
uint32_t deadlineInMs(int ms);
bool clockReached(uint32_t deadline);

// One pass of the timed-step pattern: the set-up runs when the step is not armed and
// returns the deadline; the ending runs once the clock has reached the deadline.
template <class Setup, class Ending>
void timedStep(uint32_t& deadline, int32_t& armed, Setup setup, Ending ending) {
    if (armed == 0) {
        deadline = setup();
        armed = 1;
    }
    if (clockReached(deadline) && armed == 1) {
        armed = 0;
        deadline = 0;
        ending();
    }
}

}  // namespace core
