// The scenario state, its resets, the clock and the bounded accessors scripts go through.
#include "core/scenario_state.h"

#include "core/random.h"
#include "core/state_registry.h"
#include "platform/platform.h"

namespace core {

namespace {

// Holds the scenario's words and flags in one static record and gives bounded access to them by
// number. The numbered getters and setters pass their index through inTable, which traces a bad
// one, so that a read gives 0 and a write does nothing. setWork, setFlag and advanceClock hand
// their changes to noteChange, which calls the hook if one is set; local writes and the two resets
// bypass it.
bool inTable(int n, int size, const char* table, const char* range, const char* action) {
    if (n >= 0 && n < size) return true;
    platform::trace("%s %d is outside %s: %s", table, n, range, action);
    return false;
}

void noteChange(bool flag, int number, int before, int after) {
    if (before != after && scenarioHooks().changed)
        scenarioHooks().changed(flag, number, before, after);
}

}  // namespace

ScenarioHooks& scenarioHooks() {
    static ScenarioHooks instance;
    return instance;
}

ScenarioState& scenario() {
    static ScenarioState instance;
    return instance;
}

int16_t getWork(int n) {
    return inTable(n, kWorkCount, "work word", "W0-W63", "read as 0") ? scenario().work[n] : 0;
}

void setWork(int n, int value) {
    if (!inTable(n, kWorkCount, "work word", "W0-W63", "write ignored")) return;
    const int16_t before = scenario().work[n];
    scenario().work[n] = static_cast<int16_t>(value);
    // Compares the stored word, after the cut to 16 bits: writing 65536 over 0 stores 0 and
    // reports nothing.
    noteChange(false, n, before, scenario().work[n]);
}

int getFlag(int n) {
    return inTable(n, kFlagCount, "flag", "0-511", "read as 0") ? scenario().flags[n] : 0;
}

void setFlag(int n, int value) {
    if (!inTable(n, kFlagCount, "flag", "0-511", "write ignored")) return;
    const uint8_t before = scenario().flags[n];
    // Any non-zero value is stored as 1, so writing 2 over 1 counts as no change.
    scenario().flags[n] = value != 0;
    noteChange(true, n, before, scenario().flags[n]);
}

int16_t getLocalWork(int n) {
    return inTable(n, kLocalCount, "local work word", "0-15", "read as 0") ? scenario().localWork[n]
                                                                           : 0;
}

void setLocalWork(int n, int value) {
    if (inTable(n, kLocalCount, "local work word", "0-15", "write ignored"))
        scenario().localWork[n] = static_cast<int16_t>(value);
}

int getLocalFlag(int n) {
    return inTable(n, kLocalCount, "local flag", "0-15", "read as 0") ? scenario().localFlags[n]
                                                                      : 0;
}

void setLocalFlag(int n, int value) {
    if (inTable(n, kLocalCount, "local flag", "0-15", "write ignored"))
        scenario().localFlags[n] = value != 0;
}

void newGameReset() {
    auto& s = scenario();
    s.flags.fill(0);
    s.work.fill(0);
    s.work[kWorkMonth] = 8;
    s.work[kWorkDay] = 5;
    s.work[kWorkHour] = 8;
    s.work[kWorkMinute] = 0;
    s.work[kWorkPlace] = 15;
    s.work[kWorkArea] = 1;
    // Gives 0 to 6, depending on how many numbers were drawn since the generator's reset.
    s.work[kWorkGuide] = static_cast<int16_t>(gameRandom() % 7);
}

void resetLocalState() {
    auto& s = scenario();
    s.localFlags.fill(0);
    s.localWork.fill(0);
    // This word lies in the work table, which newGameReset clears, so a -1 set before that call is
    // lost.
    s.work[kWorkLastCharacter] = -1;
}

void advanceClock(int hours, int minutes) {
    // Every intermediate value is a signed 16-bit word, as the words themselves are; C++
    // division truncates toward zero and % keeps the dividend's sign, as required.
    auto& w = scenario().work;
    // A full copy, because the steps below overwrite the words and the hook needs the old values
    // once the whole carry is done.
    const auto before = w;
    const auto h = static_cast<int16_t>(hours);
    const auto m = static_cast<int16_t>(minutes);
    // Each quotient is carried upward before the remainder replaces its word, so the order
    // matters. Day 5, 23:50 plus 1 hour 20 makes 130 minutes: 2 hours carried, 10 left; 25 hours
    // then give day 6, 1:10. The day is not carried into the month.
    w[kWorkMinute] = static_cast<int16_t>(w[kWorkMinute] + static_cast<int16_t>(h * 60) + m);
    w[kWorkHour] = static_cast<int16_t>(w[kWorkHour] + w[kWorkMinute] / 60);
    w[kWorkMinute] = static_cast<int16_t>(w[kWorkMinute] % 60);
    w[kWorkDay] = static_cast<int16_t>(w[kWorkDay] + w[kWorkHour] / 24);
    w[kWorkHour] = static_cast<int16_t>(w[kWorkHour] % 24);
    for (int word : {kWorkDay, kWorkHour, kWorkMinute}) noteChange(false, word, before[word], w[word]);
}

int16_t characterLevel(int letter) {
    if (letter < 0 || letter >= kCharacterCount) {
        platform::trace("character level of letter %d asked: only letters 0-6 have one", letter);
        return 0;
    }
    // Levels start at work word 1, so letter 0 reads word 1 and letter 6 reads word 7.
    return scenario().work[letter + 1];
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&scenario>("core.scenario", core::StateFloor::Core);
}  // namespace

}  // namespace core
