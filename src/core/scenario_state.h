// The scenario state: flags and work words that the story reads and changes.
#pragma once

#include <array>
#include <cstdint>

namespace core {

constexpr int kFlagCount = 512;
constexpr int kWorkCount = 64;
constexpr int kLocalCount = 16;
constexpr int kCharacterCount = 7;  // scenario letters A to G, levels in W1 to W7

// Work words with a fixed meaning; all others are free for the scripts.
enum WorkWord : int {
    kWorkMonth = 32,
    kWorkDay = 33,
    kWorkHour = 34,
    kWorkMinute = 35,
    kWorkPlace = 36,
    kWorkLastBackground = 37,
    kWorkLastCharacter = 38,
    kWorkGuide = 40,
    kWorkLetter = 41,
    kWorkNumber = 42,
    kWorkEventMode = 43,
    kWorkArea = 44,
    kWorkSeen = 45,
    kWorkVariant = 46,
    kWorkEnding = 47,
};

struct ScenarioState {
    std::array<uint8_t, kFlagCount> flags{};
    std::array<int16_t, kWorkCount> work{};
    std::array<uint8_t, kLocalCount> localFlags{};
    std::array<int16_t, kLocalCount> localWork{};
};

ScenarioState& scenario();

// Bounded access: a number outside its table reads 0 and a write to it is ignored, with a
// trace line, so no script can reach past the arrays. Flags store 1 for any non-zero value.
int16_t getWork(int n);
void setWork(int n, int value);
int getFlag(int n);
void setFlag(int n, int value);
int16_t getLocalWork(int n);
void setLocalWork(int n, int value);
int getLocalFlag(int n);
void setLocalFlag(int n, int value);

// Told of each write that changes a flag or a work word, with the values before and after; the
// local ones, and the resets and loads that replace the arrays whole, say nothing. The shell
// installs it for authors; null: nobody listens.
struct ScenarioHooks {
    void (*changed)(bool flag, int number, int before, int after) = nullptr;
};
ScenarioHooks& scenarioHooks();

// Clears the lasting state and sets the new-game calendar, place and guide character.
void newGameReset();
// Clears the local flags and words at a script start, and forgets the character picture.
void resetLocalState();
// Moves the clock on by hours and minutes, carrying into the hour and the day with signed
// 16-bit arithmetic; the month never changes.
void advanceClock(int hours, int minutes);
// The level of the character of scenario letter 0 to 6 (A to G); 0 for any other letter.
int16_t characterLevel(int letter);

}  // namespace core
