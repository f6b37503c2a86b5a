// The deadlines of the timed steps, read from the platform's millisecond clock.
#include "core/timed_step.h"

#include "platform/platform.h"

namespace core {

uint32_t deadlineInSeconds(int s) { return platform::clockMs() + static_cast<uint32_t>(s) * 1000u; }

uint32_t deadlineInMs(int ms) { return platform::clockMs() + static_cast<uint32_t>(ms); }

bool clockReached(uint32_t deadline) { return platform::clockMs() >= deadline; }

}  // namespace core
