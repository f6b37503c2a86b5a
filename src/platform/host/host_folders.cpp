// Folder listing, making and removal, access checks and the program's own path on the host.
#include "platform/host/host_folders.h"

#include <dirent.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/platform.h"

namespace platform {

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

bool makeFolder(const std::string& hostFolder, bool ownerOnly) {
    return mkdir(hostFolder.c_str(), ownerOnly ? 0700 : 0777) == 0;
}

bool removeEmptyFolder(const std::string& hostFolder) { return rmdir(hostFolder.c_str()) == 0; }

bool writableFolder(const std::string& hostFolder) {
    return access(hostFolder.c_str(), W_OK | X_OK) == 0;
}

bool readableFile(const std::string& hostFile) { return access(hostFile.c_str(), R_OK) == 0; }

std::string programPath() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return std::string(path, static_cast<size_t>(n));
}

}  // namespace platform
