// The run's problems: kept for the exit status and echoed to standard error on request.
#include "core/run_report.h"

#include <algorithm>
#include <cstdio>

#include "core/state_registry.h"

namespace core {

// Gathers the run's problems in one static record, from which runFailed draws its verdict: a fatal
// exit or a single recorded error fails the run, while notices and missing or refused pictures
// alone do not.
RunReport& runReport() {
    static RunReport instance;
    return instance;
}

void resetRunReport() { runReport() = RunReport{}; }

void reportRunNotice(const std::string& text) {
    if (!runReport().echo) return;
    // With <= an empty text still prints one line with the bare prefix. "a\nb" prints bytes 0 to
    // 1, then 2 to 3; from then becomes 4, past the size of 3, and the loop ends.
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        std::fprintf(stderr, "Velmoranth: %.*s\n", static_cast<int>(end - from),
                     text.data() + from);
        from = end + 1;
    }
}

void reportRunError(const std::string& text) {
    runReport().errors.push_back(text);
    reportRunNotice(text);
}

void notePictureMissing(const std::string& windowsPath) {
    runReport().missingPictures.insert(windowsPath);
}

void noteFatalNotice(const std::string& textUtf8) {
    if (runReport().fatalNotice.empty()) runReport().fatalNotice = textUtf8;
}

void notePictureRefused(const std::string& windowsPath, const std::string& problem) {
    runReport().refusedPictures.emplace(windowsPath, problem);
}

bool runFailed() { return runReport().fatal || !runReport().errors.empty(); }

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&runReport>("core.run_report", core::StateFloor::Core, resetRunReport);
}  // namespace

}  // namespace core
