// The debug trace: the lines the game writes to its debug output, kept in a file on request.
#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {
FILE* traceFile = nullptr;
}

void openTraceFile(const std::string& path) {
    closeTraceFile();
    if (!path.empty()) traceFile = std::fopen(path.c_str(), "w");
}

void closeTraceFile() {
    if (traceFile) std::fclose(traceFile);
    traceFile = nullptr;
}

bool traceOn() { return traceFile != nullptr; }

void trace(const char* format, ...) {
    if (!traceFile) return;
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\n' || line[n - 1] == '\r' ||
                     line[n - 1] == '\t'))
        --n;
    std::fwrite(line, 1, n, traceFile);
    std::fputc('\n', traceFile);
    std::fflush(traceFile);
}

}  // namespace platform
