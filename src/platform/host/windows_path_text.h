// Windows path text taken apart without touching the file system: drive letter and folder
// names, '.' and '..', the length limit, and the drive map's configuration text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// MAX_PATH less its terminating zero: a longer path is refused, never cut.
constexpr size_t kMaxPathBytes = 259;

// A full Windows path: a drive and the names below its root, none of them empty, "." or "..".
struct WindowsPath {
    char drive = 'C';  // 'A' to 'Z'
    std::vector<std::string> components;
};

// The full path that `path` names, seen from the folder `current` (for relative paths, a
// drive-relative "D:NAME" on the current drive and a rooted "\NAME" without a drive; null
// refuses those). '\' and '/' both separate; a GBK character is never split, even when its
// second byte is '\'. '..' stops at the drive root. nullopt for an empty path, a UNC or
// device path, a character Windows forbids in names, a GBK lead byte without its trail, or
// a full path over kMaxPathBytes.
std::optional<WindowsPath> parseWindowsPath(std::string_view path, const WindowsPath* current);

// "C:\GAME\SYSTEM", or "C:\" for a drive root.
std::string formatWindowsPath(const WindowsPath& path);

// The names of an absolute host path with "", "." and ".." worked out ("/a/./b/../c" -> a, c).
std::vector<std::string> hostPathComponents(std::string_view absoluteHostPath);

// The host folder of each drive letter ("A" first); empty: the letter is not mapped.
struct DriveMap {
    std::array<std::string, 26> roots;
};

// Applies a drive map file: in its [Drives] section, "D=/some/folder" (or "D:=...") maps a
// letter to an absolute host folder and an empty value unmaps it. Each refused entry adds a
// line to problems.
void applyDriveMapText(std::string_view iniText, DriveMap& map, std::vector<std::string>& problems);

}  // namespace platform
