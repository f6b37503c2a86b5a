// Per-user base folders, bounded reads and atomic file replacement on the host.
#include "platform/host/host_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    const passwd* entry = getpwuid(getuid());
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/') return entry->pw_dir;
    return {};
}

// The base-directory rule: a relative or empty variable is ignored.
std::string xdgFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    std::string home = homeFolder();
    return home.empty() ? home : home + underHome;
}

}  // namespace

std::string parentFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void flushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

void setNewFileMode(int fd, const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        fchmod(fd, old.st_mode & 07777);
        return;
    }
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

std::string xdgConfigHome() { return xdgFolder("XDG_CONFIG_HOME", "/.config"); }
std::string xdgDataHome() { return xdgFolder("XDG_DATA_HOME", "/.local/share"); }

ReadStatus readHostFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
    out.clear();
    // O_NONBLOCK: a FIFO in place of a file must not hang the open.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    struct stat info {};
    ReadStatus status = ReadStatus::Ok;
    if (fstat(fd, &info) != 0)
        status = ReadStatus::Unreadable;
    else if (!S_ISREG(info.st_mode))
        status = ReadStatus::NotAFile;
    else if (uint64_t(info.st_size) > maxBytes)
        status = ReadStatus::TooLarge;
    if (status == ReadStatus::Ok) {
        out.resize(size_t(info.st_size));
        size_t done = 0;
        while (done < out.size()) {
            ssize_t n = read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) status = ReadStatus::Unreadable;
            if (n <= 0) break;
            done += size_t(n);
        }
        out.resize(done);  // a file that shrank meanwhile
    }
    close(fd);
    if (status != ReadStatus::Ok) out.clear();
    return status;
}

const char* describe(ReadStatus status) {
    switch (status) {
        case ReadStatus::Ok:
            return "was read";
        case ReadStatus::Missing:
            return "does not exist";
        case ReadStatus::NotAFile:
            return "is not a regular file";
        case ReadStatus::TooLarge:
            return "is too large";
        case ReadStatus::Unreadable:
            return "cannot be read";
    }
    return "cannot be read";
}

bool makeFolders(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string folder = parentFolder(path);
    const size_t slash = path.rfind('/');
    std::string temp =
        folder + "/." + path.substr(slash == std::string::npos ? 0 : slash + 1) + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a temporary file in " + folder + ": " + std::strerror(errno);
        return false;
    }
    setNewFileMode(fd, path);
    std::string failure;
    auto fail = [&failure](const std::string& what) {
        if (failure.empty()) failure = what + ": " + std::strerror(errno);
    };
    if (!writeAll(fd, bytes))
        fail("cannot write " + temp);
    else if (fsync(fd) != 0)
        fail("cannot flush " + temp);
    if (close(fd) != 0) fail("cannot close " + temp);
    if (failure.empty() && rename(temp.c_str(), path.c_str()) != 0)
        fail("cannot rename " + temp + " over " + path);
    if (!failure.empty()) {
        unlink(temp.c_str());
        error = failure;
        return false;
    }
    flushFolder(folder);
    return true;
}

}  // namespace platform
