// Fuzzes vmtool explore's arguments, one a line: a refusal is one non-empty line, and an
// accepted request names a medium, a guide that exists and limits within their ranges.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "argument_lines.h"
#include "explore_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> args = fuzz_support::argumentLines(data, size);
    vmtool::explore::Request r;
    std::string problem;
    if (vmtool::explore::parseArgs(args, r, problem)) {
        const auto& l = r.limits;
        if (!problem.empty() || r.medium.empty() || r.guide < -1 || r.guide > 6 || l.days < 1 ||
            l.days > 60 || l.states < 0 || l.seconds < 0)
            std::abort();
    } else if (problem.empty() || problem.find('\n') != std::string::npos) {
        std::abort();
    }
    return 0;
}
