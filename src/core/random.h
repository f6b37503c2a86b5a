// The process-wide random generator that every random draw of the game uses.
#pragma once

#include <cstdint>

namespace core {

// state := state * 214013 + 2531011 (mod 2^32); result = bits 16-30 (0 to 32767).
int gameRandom();
// Back to the start state 1, as at process start (tests only need this).
void resetGameRandom();
uint32_t gameRandomState();

}  // namespace core
