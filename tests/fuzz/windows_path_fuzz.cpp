// Fuzzes the splitting of Windows path text: whatever the bytes, a full path comes out with
// no empty, "." or ".." name, within the length limit, and reads back as itself.
#include <cstdint>
#include <cstdlib>

#include "platform/host/windows_path_text.h"

namespace {

void checkFullPath(const platform::WindowsPath& path) {
    if (path.drive < 'A' || path.drive > 'Z') std::abort();
    for (const auto& name : path.components)
        if (name.empty() || name == "." || name == "..") std::abort();
    const std::string text = platform::formatWindowsPath(path);
    if (text.size() > platform::kMaxPathBytes) std::abort();
    auto again = platform::parseWindowsPath(text, nullptr);
    if (!again || again->drive != path.drive || again->components != path.components) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::WindowsPath current;
    current.drive = 'C';
    current.components = {"GAME", "SYSTEM"};
    if (auto path = platform::parseWindowsPath(text, &current)) checkFullPath(*path);
    if (auto path = platform::parseWindowsPath(text, nullptr)) checkFullPath(*path);
    for (const auto& name : platform::hostPathComponents(text))
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
            std::abort();
    return 0;
}
