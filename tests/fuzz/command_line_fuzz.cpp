// Fuzzes the game's command line, one argument a line: whatever the words, a refusal is one
// non-empty line, and an accepted start point names only days, hours, places, words and flags
// that exist.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/scenario_state.h"
#include "argument_lines.h"
#include "shell/run/command_line.h"

namespace {

bool within(const std::optional<int>& value, int low, int high) {
    return !value || (*value >= low && *value <= high);
}

void checkStartPoint(const shell::StartPoint& p) {
    if (!within(p.day, 0, 99) || !within(p.hour, 0, 23) || !within(p.minute, 0, 59) ||
        !within(p.place, 0, 49) || p.hour.has_value() != p.minute.has_value())
        std::abort();
    for (const auto& s : p.settings) {
        const bool inTable = s.number >= 0 && s.number < (s.flag ? core::kFlagCount : core::kWorkCount);
        const bool fits = s.flag ? (s.value == 0 || s.value == 1) : (s.value >= -32768 && s.value <= 32767);
        if (!inTable || !fits) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = fuzz_support::argumentLines(data, size);
    shell::CommandLine cl;
    std::string error;
    if (shell::parseCommandLine(args, cl, error)) {
        if (!error.empty()) std::abort();
        checkStartPoint(cl.start);
    } else if (error.empty() || error.find('\n') != std::string::npos) {
        std::abort();
    }
    return 0;
}
