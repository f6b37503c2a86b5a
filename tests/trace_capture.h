// Captures the debug-trace lines written during a test, through a temporary trace file.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

// The lines of a text file without their ends; none when it cannot be read.
inline std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class TraceCapture {
public:
    TraceCapture()
        : path_(std::filesystem::temp_directory_path() /
                ("vm_trace_" + std::to_string(::getpid()) + "_" + std::to_string(serial()++))) {
        platform::openTraceFile(path_.string());
    }
    ~TraceCapture() {
        platform::closeTraceFile();
        std::filesystem::remove(path_);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Every line written so far, in order.
    std::vector<std::string> lines() const { return fileLines(path_); }
    bool contains(const std::string& fragment) const {
        for (const auto& line : lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    static int& serial() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

}  // namespace testing_support
