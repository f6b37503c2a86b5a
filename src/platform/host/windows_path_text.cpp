// Parsing of Windows path text and of the drive map file.
#include "platform/host/windows_path_text.h"

#include "platform/host/gbk_text.h"
#include "platform/host/ini_text.h"

namespace platform {
namespace {

// Path text is reduced to a drive letter and a list of names, and written back from them.
// parseWindowsPath settles the drive and the starting folder, then appendNames cuts the rest into
// names and appendComponent resolves "." and ".." as each arrives. Host paths pass through the
// same appendComponent, so both kinds follow one rule. applyDriveMapText uses that to normalize
// the folders it stores in a DriveMap.
bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Takes an unsigned char so that bytes from 0x80 up do not compare as negative and count as
// control characters. Colons are refused too, which is why the drive prefix must be removed first.
bool isForbiddenInName(unsigned char c) {
    return c < 0x20 || std::string_view("<>:\"|?*").find(char(c)) != std::string_view::npos;
}

void appendComponent(std::vector<std::string>& components, std::string_view name) {
    if (name.empty() || name == ".") return;
    if (name == "..") {
        // At the root there is nothing to remove and ".." has no effect.
        if (!components.empty()) components.pop_back();
        return;
    }
    components.emplace_back(name);
}

// Splits the part after the drive into names, GBK-aware; false on a forbidden character
// or broken GBK.
bool appendNames(std::string_view text, std::vector<std::string>& components) {
    std::string name;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (isGbkLeadByte(c)) {
            // A lead byte without its trail is not GBK text (and would pair with a '\'
            // that followed it once the path is written out again).
            if (i + 1 == text.size() || !isGbkTrailByte(static_cast<unsigned char>(text[i + 1])))
                return false;
            // Both bytes are taken together, so a trail byte equal to '\' is not seen as a
            // separator.
            name += text.substr(i, 2);
            ++i;
        } else if (isSeparator(char(c))) {
            appendComponent(components, name);
            name.clear();
        } else if (isForbiddenInName(c)) {
            return false;
        } else {
            name += char(c);
        }
    }
    // The last name has no separator after it; after a trailing separator the name is empty and is
    // dropped.
    appendComponent(components, name);
    return true;
}

}  // namespace

std::optional<WindowsPath> parseWindowsPath(std::string_view path, const WindowsPath* current) {
    if (path.empty() || path.size() > kMaxPathBytes) return std::nullopt;
    WindowsPath full;
    std::string_view rest = path;
    bool hasDrive = path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == ':';
    if (hasDrive) {
        // Clearing bit 0x20 turns a lower-case ASCII letter into its capital: 'c' (0x63) becomes
        // 'C' (0x43).
        full.drive = char(path[0] & ~0x20);
        rest.remove_prefix(2);
    }
    bool rooted = !rest.empty() && isSeparator(rest[0]);
    if (!hasDrive && rooted && rest.size() >= 2 && isSeparator(rest[1]))
        return std::nullopt;  // \\server\share and \\?\ device paths
    // With C:\GAME as the current folder, "A" gives C:\GAME\A, "\A" gives C:\A, "C:A" gives
    // C:\GAME\A and "D:A" gives D:\A, because no current folder is kept for other drives. "D:\A"
    // needs no current folder at all.
    if (!hasDrive || !rooted) {
        if (!current) return std::nullopt;
        if (!hasDrive) full.drive = current->drive;
        if (!rooted && full.drive == current->drive) full.components = current->components;
    }
    if (!appendNames(rest, full.components)) return std::nullopt;
    // A short relative path can still grow too long: a 250-byte folder, a separator and a 20-byte
    // name make 271 bytes.
    if (formatWindowsPath(full).size() > kMaxPathBytes) return std::nullopt;
    return full;
}

std::string formatWindowsPath(const WindowsPath& path) {
    std::string text{path.drive, ':'};
    // A bare "C:" would parse as drive-relative, so the root needs its backslash.
    if (path.components.empty()) return text + '\\';
    for (const auto& name : path.components) {
        text += '\\';
        text += name;
    }
    return text;
}

std::vector<std::string> hostPathComponents(std::string_view absoluteHostPath) {
    std::vector<std::string> components;
    while (!absoluteHostPath.empty()) {
        size_t slash = absoluteHostPath.find('/');
        appendComponent(components, absoluteHostPath.substr(0, slash));
        if (slash == std::string_view::npos) break;
        absoluteHostPath.remove_prefix(slash + 1);
    }
    return components;
}

void applyDriveMapText(std::string_view iniText, DriveMap& map,
                       std::vector<std::string>& problems) {
    const std::vector<std::string> lines = ini::splitLines(iniText);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const char plain[] = {letter, '\0'};
        const char withColon[] = {letter, ':', '\0'};
        std::optional<std::string> folder = ini::findValue(lines, "Drives", plain);
        // The key without a colon wins when both spellings are present.
        if (!folder) folder = ini::findValue(lines, "Drives", withColon);
        // A letter the text does not mention keeps the folder it already had.
        if (!folder) continue;
        std::string& root = map.roots[size_t(letter - 'A')];
        if (folder->empty()) {
            root.clear();
        } else if (folder->front() != '/') {
            problems.push_back(std::string(plain) + ": " + *folder +
                               " is not an absolute folder; the entry is ignored");
        } else {
            // Rebuilding from the resolved names turns "/mnt//games/../c/" into "/mnt/c".
            std::string normalized;
            for (const auto& name : hostPathComponents(*folder)) normalized += "/" + name;
            // "/" and "/.." resolve to no names, and an empty root would mean unmapped, so the
            // slash is put back.
            root = normalized.empty() ? std::string(1, '/') : std::move(normalized);
        }
    }
}

}  // namespace platform
