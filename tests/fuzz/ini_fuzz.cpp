// Fuzzes the INI text of the profile store and the drive map: any bytes parse, and an
// entry that was set reads back as set.
#include <cstdint>
#include <cstdlib>

#include "platform/host/ini_text.h"
#include "platform/host/windows_path_text.h"

namespace {

// Takes a length-prefixed piece off the front of the input.
std::string_view takePiece(std::string_view& input) {
    if (input.empty()) return {};
    size_t length = static_cast<unsigned char>(input[0]) % 24;
    input.remove_prefix(1);
    std::string_view piece = input.substr(0, length);
    input.remove_prefix(piece.size());
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view section = takePiece(input);
    const std::string_view entry = takePiece(input);
    const std::string_view value = takePiece(input);

    std::vector<std::string> lines = platform::ini::splitLines(input);
    if (platform::ini::splitLines(platform::ini::joinLines(lines)) != lines) std::abort();
    platform::ini::findValue(lines, "Install Directory", "Directory");
    const std::vector<std::string> before = lines;
    if (platform::ini::setValue(lines, section, entry, value)) {
        auto reread = platform::ini::splitLines(platform::ini::joinLines(lines));
        auto found = platform::ini::findValue(reread, section, entry);
        if (!found || *found != value) std::abort();
    } else if (lines != before) {
        std::abort();
    }

    platform::DriveMap map;
    std::vector<std::string> problems;
    platform::applyDriveMapText(input, map, problems);
    for (const auto& root : map.roots)
        if (!root.empty() && root[0] != '/') std::abort();
    return 0;
}
