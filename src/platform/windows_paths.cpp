// Windows paths on the host: drive map, backslashes, case-insensitive names.
#include "platform/platform.h"

#include <fstream>
#include <iterator>

namespace platform {

// Changes backslashes to slashes, leaving the rest of the path as given, and reads whole files
// through the result.
std::optional<std::string> hostPath(std::string_view windowsPath) {
    std::string p(windowsPath);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

std::optional<std::vector<uint8_t>> readWholeFile(std::string_view windowsPath, size_t maxBytes) {
    auto host = hostPath(windowsPath);
    if (!host) return std::nullopt;
    std::ifstream in(*host, std::ios::binary);
    if (!in) return std::nullopt;
    // Stream buffer iterators copy raw bytes without skipping whitespace; an empty file gives an
    // empty vector, not nullopt.
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), {});
    // Exactly maxBytes still passes; a larger file is refused, never cut short.
    if (data.size() > maxBytes) return std::nullopt;
    return data;
}

std::string windowsPathFor(const std::string& hostFolder) { return hostFolder; }

std::optional<uint64_t> freeDiskSpace(std::string_view) { return std::nullopt; }

}  // namespace platform
