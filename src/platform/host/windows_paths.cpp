// Windows paths on the host: a drive map like Wine's, '\' separators, names found
// exactly or else ignoring ASCII case, folder by folder; GBK names become UTF-8 on the host.
#include "platform/host/windows_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "platform/host/ascii_case.h"
#include "platform/host/gbk_text.h"
#include "platform/host/host_files.h"
#include "platform/platform.h"
#include "platform/host/windows_path_text.h"

namespace platform {
namespace {

constexpr size_t kMaxDriveMapBytes = 64 * 1024;

struct PathState {
    bool loaded = false;
    DriveMap drives;
};

PathState& pathState() {
    static PathState instance;
    return instance;
}

// C: is the per-user drive_c folder and Z: the host's root; drives.ini may change both and
// add letters.
const DriveMap& driveMap() {
    auto& s = pathState();
    if (s.loaded) return s.drives;
    s.loaded = true;
    s.drives = DriveMap{};
    const std::string data = userFolder(UserFolder::Data);
    if (!data.empty()) s.drives.roots['C' - 'A'] = data + "/velmoranth/drive_c";
    s.drives.roots['Z' - 'A'] = "/";
    const std::string config = userFolder(UserFolder::Config);
    if (config.empty()) return s.drives;
    const std::string file = config + "/velmoranth/drives.ini";
    std::vector<uint8_t> bytes;
    ReadStatus status = readHostFile(file, kMaxDriveMapBytes, bytes);
    if (status == ReadStatus::Missing) return s.drives;
    if (status != ReadStatus::Ok) {
        trace("drive map: %s %s", file.c_str(), describe(status));
        return s.drives;
    }
    std::vector<std::string> problems;
    applyDriveMapText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      s.drives, problems);
    for (const auto& problem : problems) trace("drive map: %s: %s", file.c_str(), problem.c_str());
    return s.drives;
}

// The host folder an absolute host path is seen through: the drive whose folder holds it
// with the most names in common (Z: = "/" holds everything unless it is unmapped).
std::optional<WindowsPath> windowsPathOfHost(const std::vector<std::string>& host) {
    const DriveMap& drives = driveMap();
    int best = -1;
    size_t bestLength = 0;
    for (int letter = 0; letter < 26; ++letter) {
        if (drives.roots[size_t(letter)].empty()) continue;
        auto root = hostPathComponents(drives.roots[size_t(letter)]);
        if (root.size() > host.size() || (best >= 0 && root.size() <= bestLength)) continue;
        if (std::equal(root.begin(), root.end(), host.begin())) {
            best = letter;
            bestLength = root.size();
        }
    }
    if (best < 0) return std::nullopt;
    WindowsPath path;
    path.drive = char('A' + best);
    for (size_t i = bestLength; i < host.size(); ++i) {
        auto gbk = utf8ToGbk(host[i]);
        if (!gbk) return std::nullopt;  // a name the game's code page cannot spell
        path.components.push_back(*gbk);
    }
    return path;
}

// A relative host path is taken from the current folder; nullopt when that is unknown.
std::optional<std::vector<std::string>> absoluteHostComponents(const std::string& hostPath) {
    if (!hostPath.empty() && hostPath[0] == '/') return hostPathComponents(hostPath);
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return std::nullopt;
    return hostPathComponents(std::string(cwd) + "/" + hostPath);
}

std::optional<WindowsPath> windowsPathOfHost(const std::string& hostPath) {
    auto components = absoluteHostComponents(hostPath);
    return components ? windowsPathOfHost(*components) : std::nullopt;
}

std::string joinHost(const std::string& folder, const std::string& name) {
    return folder == "/" ? folder + name : folder + "/" + name;
}

// The one place that finds a name in a host folder: the exact name when it exists, else an
// entry equal to it ignoring ASCII case (the smallest in byte order when several are), else
// the name itself, where a new file of that name would go.
std::string findInFolder(const std::string& folder, const std::string& name, bool& found) {
    std::string exact = joinHost(folder, name);
    struct stat info {};
    found = lstat(exact.c_str(), &info) == 0;
    if (found) return exact;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return exact;
    std::string match;
    while (const dirent* e = readdir(dir)) {
        std::string_view entry = e->d_name;
        if (equalsIgnoringAsciiCase(entry, name) && (match.empty() || entry < match)) match = entry;
    }
    closedir(dir);
    found = !match.empty();
    return found ? joinHost(folder, match) : exact;
}

}  // namespace

void resetWindowsPaths() { pathState() = PathState{}; }

std::optional<std::string> hostPath(std::string_view windowsPath) {
    std::optional<WindowsPath> current = windowsPathOfHost(".");
    std::optional<WindowsPath> full = parseWindowsPath(windowsPath, current ? &*current : nullptr);
    if (!full) return std::nullopt;
    std::string host = driveMap().roots[size_t(full->drive - 'A')];
    if (host.empty()) return std::nullopt;
    bool folderExists = true;
    for (const auto& component : full->components) {
        // A name that is not GBK text is looked up as its bytes.
        std::string name = gbkToUtf8(component).value_or(component);
        if (folderExists)
            host = findInFolder(host, name, folderExists);
        else
            host = joinHost(host, name);
    }
    return host;
}

std::optional<std::vector<uint8_t>> readWholeFile(std::string_view windowsPath, size_t maxBytes) {
    auto host = hostPath(windowsPath);
    if (!host) return std::nullopt;
    std::vector<uint8_t> data;
    if (readHostFile(*host, maxBytes, data) != ReadStatus::Ok) return std::nullopt;
    return data;
}

std::string windowsPathFor(const std::string& hostFolder) {
    auto path = windowsPathOfHost(hostFolder);
    return path ? formatWindowsPath(*path) : std::string();
}

std::optional<uint64_t> freeDiskSpace(std::string_view drive) {
    if (drive.size() < 2 || drive[1] != ':') return std::nullopt;
    char letter = char(drive[0] & ~0x20);
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    std::string folder = driveMap().roots[size_t(letter - 'A')];
    if (folder.empty()) return std::nullopt;
    // A drive folder not created yet has the free space of the disk it would be made on.
    struct statvfs info {};
    while (statvfs(folder.c_str(), &info) != 0) {
        if (errno != ENOENT || folder == "/") return std::nullopt;
        size_t slash = folder.rfind('/');
        folder.resize(slash == 0 ? 1 : slash);
    }
    return uint64_t(info.f_bavail) * info.f_frsize;
}

}  // namespace platform
