// The game's own generator, kept apart from the C library's, which differs on Linux.
#include "core/random.h"

#include "core/state_registry.h"

namespace core {
namespace {

struct GameRandom {
    uint32_t state = 1;
};

GameRandom& generator() {
    static GameRandom instance;
    return instance;
}

[[maybe_unused]] const bool entered =
    enterCourseRecord<&generator>("core.random", StateFloor::Core, resetGameRandom);

}  // namespace

int gameRandom() {
    uint32_t& state = generator().state;
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

void resetGameRandom() { generator().state = 1; }
uint32_t gameRandomState() { return generator().state; }

}  // namespace core
