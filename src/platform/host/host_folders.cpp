// Folder listing, making and removal, access checks and the program's own path on the host.
#include "platform/host/host_folders.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace platform {

// Paths are judged with stat, which follows symbolic links, so a link counts as what it leads to.
// listSubfolders looks at one level, while filesBelow hands its vector to collectFiles, which
// fills it by recursion. besideProgram builds on programPath and stays empty when that does.
bool isFolder(const std::string& hostPath) {
    struct stat info {};
    return stat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<std::string>> listSubfolders(const std::string& hostFolder) {
    DIR* dir = opendir(hostFolder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (isFolder(joinPath(hostFolder, e->d_name))) names.emplace_back(e->d_name);
    }
    closedir(dir);
    return names;
}

namespace {

// Also ends a walk through a link that leads back to a folder above it. The starting folder has
// depth 0.
constexpr int kDeepestFolder = 8;

void collectFiles(const std::string& folder, int depth, std::vector<std::string>& out) {
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened adds nothing, and the rest of the walk goes on.
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* e = readdir(dir))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    // Closed before the recursion, so one folder handle is open at a time however deep the walk
    // goes.
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = joinPath(folder, name);
        struct stat info {};
        // A link whose target is gone ends up here and is left out.
        if (stat(path.c_str(), &info) != 0) continue;
        if (S_ISREG(info.st_mode))
            out.push_back(path);
        else if (S_ISDIR(info.st_mode) && depth < kDeepestFolder)
            collectFiles(path, depth + 1, out);
    }
}

}  // namespace

std::vector<std::string> filesBelow(const std::string& hostFolder) {
    std::vector<std::string> files;
    collectFiles(hostFolder, 0, files);
    return files;
}

bool makeFolder(const std::string& hostFolder, bool ownerOnly) {
    return mkdir(hostFolder.c_str(), ownerOnly ? 0700 : 0777) == 0;
}

bool removeEmptyFolder(const std::string& hostFolder) { return rmdir(hostFolder.c_str()) == 0; }

bool writableFolder(const std::string& hostFolder) {
    // Making a file needs both rights: writing to the folder and searching it. access tests them
    // for the real user id.
    return access(hostFolder.c_str(), W_OK | X_OK) == 0;
}

bool readableFile(const std::string& hostFile) { return access(hostFile.c_str(), R_OK) == 0; }

std::string programPath() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    // readlink adds no terminating NUL, so the length comes from its result.
    return std::string(path, static_cast<size_t>(n));
}

std::string besideProgram(std::string_view name) {
    const std::string self = programPath();
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos) return {};
    return joinPath(self.substr(0, slash), name);
}

}  // namespace platform
