// The scenario state: flags and work words that the story reads and changes.
#pragma once

#include <array>
#include <cstdint>

namespace script {

constexpr int kFlagCount = 512;
constexpr int kWorkCount = 64;
constexpr int kLocalCount = 16;

struct ScenarioState {
    std::array<uint8_t, kFlagCount> flags{};
    std::array<int16_t, kWorkCount> work{};
    std::array<uint8_t, kLocalCount> localFlags{};
    std::array<int16_t, kLocalCount> localWork{};
};

ScenarioState& scenario();

// Bounded access: a number outside its table reads 0 and a write to it is ignored, with a
// trace line, so no script can reach past the arrays.
int16_t getWork(int n);
void setWork(int n, int value);
int getFlag(int n);
void setFlag(int n, int value);

// Clears the lasting state and sets the new-game calendar, place and guide character.
void newGameReset();

}  // namespace script
