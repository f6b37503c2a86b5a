// Files of the benchmarks that run the programs: the programs beside this one, and a scratch
// folder for their media.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace bench_support {

// The path of a program built into the same folder as the running benchmark.
inline std::string besideThisProgram(const std::string& name) {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return name;
    const std::string self(path, static_cast<size_t>(n));
    return self.substr(0, self.rfind('/') + 1) + name;
}

// A new folder under /tmp whose name starts with prefix; empty with error set on failure.
inline std::string makeScratchFolder(const std::string& prefix, std::string& error) {
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a scratch folder";
        return {};
    }
    return pattern;
}

}  // namespace bench_support
