// Fuzzes vmtool explore's arguments, one a line: a refusal is one non-empty line, and an
// accepted request names a medium, a guide that exists and limits within their ranges.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "explore_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        args.push_back(text.substr(from, end - from));
        from = end + 1;
    }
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
