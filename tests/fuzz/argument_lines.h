// The fuzz targets of command lines take their input as one argument a line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz_support {

inline std::vector<std::string> argumentLines(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        args.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return args;
}

}  // namespace fuzz_support
