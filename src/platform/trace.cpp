// The debug trace: the lines the game writes to its debug output, kept in a file on request.
#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

// Formats debug lines into one file, held with the prefix options in the state behind ts().
// openTraceFile closes any earlier file before opening the next; while none is open, trace returns
// before formatting anything. The frame number set by setTraceFrame only shows when
// setTraceOptions has turned frame numbers on.
struct TraceState {
    FILE* file = nullptr;
    bool frameNumbers = false;
    bool everyFrame = false;
    long frame = -1;  // before the first frame: start-up
};

TraceState& ts() {
    static TraceState instance;
    return instance;
}

}  // namespace

bool openTraceFile(const std::string& path) {
    closeTraceFile();
    if (!path.empty()) ts().file = std::fopen(path.c_str(), "w");
    // An empty path asks for no trace and counts as success.
    return path.empty() || ts().file;
}

void closeTraceFile() {
    if (ts().file) std::fclose(ts().file);
    ts().file = nullptr;
}

bool traceOn() { return ts().file != nullptr; }

void setTraceOptions(bool frameNumbers, bool everyFrame) {
    ts().frameNumbers = frameNumbers;
    ts().everyFrame = everyFrame;
}

bool traceEveryFrame() { return ts().everyFrame; }

void setTraceFrame(long frame) { ts().frame = frame; }

void trace(const char* format, ...) {
    FILE* file = ts().file;
    if (!file) return;
    char line[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    size_t n = std::strlen(line);
    // Trailing blanks and line ends are trimmed, so "ready\r\n" still ends in exactly one newline.
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\n' || line[n - 1] == '\r' ||
                     line[n - 1] == '\t'))
        --n;
    if (ts().frameNumbers) {
        if (ts().frame < 0)
            std::fputs("[start] ", file);
        else
            std::fprintf(file, "[%ld] ", ts().frame);
    }
    std::fwrite(line, 1, n, file);
    std::fputc('\n', file);
    // Flushed per line, so the last lines survive a crash.
    std::fflush(file);
}

}  // namespace platform
