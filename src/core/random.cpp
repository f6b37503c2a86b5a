// The game's own generator, kept apart from the C library's, which differs on Linux.
#include "core/random.h"

namespace core {
namespace {
uint32_t randomState = 1;
}

int gameRandom() {
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7FFF);
}

void resetGameRandom() { randomState = 1; }
uint32_t gameRandomState() { return randomState; }

}  // namespace core
