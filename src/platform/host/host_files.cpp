// The player's folders, path joining, the whole-file reader and the one atomic writer.
#include "platform/host/host_files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// User folders come from an absolute XDG variable or else from the home folder, which is HOME or,
// failing that, the password database's entry. Reads go through readRegularFile, which checks type
// and size before it takes any bytes. replaceFile opens a temporary file, sets its mode, writes
// and flushes it, and only then renames it over the target, so another reader finds either the old
// content or the new. replaceFileAtomically is its one-block form, while writeHostFile empties and
// rewrites the target in place.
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
    return home.empty() ? home : joinPath(home, underHome);
}

// Flushing the folder makes a rename inside it last through a crash. A failure is not reported, as
// replaceFile has put the new file in place by then.
void flushFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// write may take fewer bytes than it was offered, so the rest is offered again until none is left.
// An empty view succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// A new file that replaces path keeps path's permissions; a first file gets the usual ones.
void setNewFileMode(int fd, const std::string& path) {
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) {
        // mkostemp creates the file with mode 0600, which would otherwise replace the old
        // permissions. fchmod is not subject to the umask.
        fchmod(fd, old.st_mode & 07777);
        return;
    }
    // The umask can only be read by setting it, so it is set to 0 and put straight back. With a
    // umask of 022 a first file gets 0644.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

std::string baseName(const std::string& path) {
    const size_t slash = path.rfind('/');
    return path.substr(slash == std::string::npos ? 0 : slash + 1);
}

// The temporary file: the one named, or a fresh hidden name beside path. -1 on failure.
int createTemporary(const std::string& path, std::string& temp, std::string& error) {
    if (temp.empty()) {
        // For "/a/b.ini" the pattern is "/a/.b.ini.XXXXXX". The same folder means the same file
        // system, which rename needs. mkostemp writes the name it chose into temp, where
        // replaceFile picks it up.
        temp = joinPath(parentFolder(path), "." + baseName(path) + ".XXXXXX");
        const int fd = mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            error = "cannot create a temporary file in " + parentFolder(path) + ": " +
                    std::strerror(errno);
        return fd;
    }
    // O_TRUNC drops what an earlier writer left under this name; O_NOFOLLOW makes the open fail
    // when the name is a symbolic link.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) error = "cannot create " + temp + ": " + std::strerror(errno);
    return fd;
}

}  // namespace

// Empty when the variable is not usable and no home folder is known.
std::string userFolder(UserFolder kind) {
    switch (kind) {
        case UserFolder::Pictures:
            return xdgFolder("XDG_PICTURES_DIR", "Pictures");
        case UserFolder::Data:
            return xdgFolder("XDG_DATA_HOME", ".local/share");
        case UserFolder::Config:
            return xdgFolder("XDG_CONFIG_HOME", ".config");
    }
    return {};
}

std::string joinPath(std::string_view folder, std::string_view name) {
    // Without this a bare name would gain a leading '/' and become an absolute path.
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    return path.append(name);
}

std::string parentFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // The parent of "/a" is "/"; cutting at the slash would leave an empty string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

ReadStatus readRegularFile(const std::string& path, size_t maxBytes, bool whole,
                           std::vector<uint8_t>& out, uint64_t& fileSize) {
    out.clear();
    fileSize = 0;
    // O_NONBLOCK: a FIFO in place of a file must not hang the open.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
    struct stat info {};
    ReadStatus status = ReadStatus::Ok;
    // Asked of the open descriptor, so type and size belong to the very file that is read.
    // fileSize is set even when the answer is TooLarge, so the caller can still report it.
    if (fstat(fd, &info) != 0)
        status = ReadStatus::Unreadable;
    else if (!S_ISREG(info.st_mode))
        status = ReadStatus::NotAFile;
    else if (fileSize = uint64_t(info.st_size); whole && fileSize > maxBytes)
        status = ReadStatus::TooLarge;
    if (status == ReadStatus::Ok) {
        // For a 10-byte file and a maxBytes of 4, a whole read has already ended as TooLarge,
        // while a partial one takes 4 bytes here.
        out.resize(size_t(std::min<uint64_t>(fileSize, maxBytes)));
        size_t done = 0;
        while (done < out.size()) {
            ssize_t n = read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) status = ReadStatus::ReadFailed;
            // An error and an early end of file both leave the loop, but only the error changes
            // the status.
            if (n <= 0) break;
            done += size_t(n);
        }
        out.resize(done);  // a file that shrank meanwhile
    }
    close(fd);
    if (status != ReadStatus::Ok) out.clear();
    return status;
}

ReadStatus readHostFile(const std::string& hostFile, size_t maxBytes, std::vector<uint8_t>& out,
                        uint64_t* fileSize) {
    uint64_t size = 0;
    const ReadStatus status = readRegularFile(hostFile, maxBytes, true, out, size);
    if (fileSize) *fileSize = size;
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
        case ReadStatus::ReadFailed:
            return "cannot be read";
    }
    return "cannot be read";
}

std::optional<FileStamp> fileStamp(const std::string& hostFile) {
    struct stat info {};
    if (stat(hostFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // Seconds are widened before the multiplication so that it is done in 64 bits: 2 s and 5 ns
    // give 2000000005.
    return FileStamp{int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                     uint64_t(info.st_size)};
}

bool makeFolders(const std::string& hostFolder) {
    if (hostFolder.empty()) {
        errno = ENOENT;
        return false;
    }
    // The search starts at 1 so that a leading '/' does not give an empty first prefix. "/a/b"
    // makes "/a" and then, with no slash left, the whole path.
    for (size_t slash = hostFolder.find('/', 1);; slash = hostFolder.find('/', slash + 1)) {
        std::string prefix = hostFolder.substr(0, slash);
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    // EEXIST was accepted above, but it is also what mkdir says when a plain file has the name, so
    // the last component is checked here.
    struct stat info {};
    if (stat(hostFolder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

ReplaceStatus replaceFile(const std::string& path, const std::string& tempPath,
                          std::span<const std::string_view> blocks, std::string& error) {
    std::string temp = tempPath;
    const int fd = createTemporary(path, temp, error);
    if (fd < 0) return ReplaceStatus::CannotCreate;
    setNewFileMode(fd, path);
    std::string failure;
    // Keeps the first failure only. The steps after it test failure and are skipped, except close,
    // which has to run in any case.
    auto fail = [&failure](const std::string& what) {
        if (failure.empty()) failure = what + ": " + std::strerror(errno);
    };
    for (const std::string_view block : blocks)
        if (failure.empty() && !writeAll(fd, block)) fail("cannot write " + temp);
    // Must come before the rename: otherwise a crash could leave path naming a file whose bytes
    // never reached the disk.
    if (failure.empty() && fsync(fd) != 0) fail("cannot flush " + temp);
    // Some file systems report a failed write only at close, so this result also decides whether
    // the old file is replaced.
    if (close(fd) != 0) fail("cannot close " + temp);
    if (failure.empty() && rename(temp.c_str(), path.c_str()) != 0)
        fail("cannot rename " + temp + " over " + path);
    if (!failure.empty()) {
        unlink(temp.c_str());
        error = failure;
        return ReplaceStatus::WriteFailed;
    }
    flushFolder(parentFolder(path));
    return ReplaceStatus::Done;
}

bool replaceFileAtomically(const std::string& hostFile, std::string_view bytes,
                           std::string& error) {
    const std::string_view blocks[] = {bytes};
    return replaceFile(hostFile, {}, blocks, error) == ReplaceStatus::Done;
}

bool writeHostFile(const std::string& hostFile, std::string_view bytes) {
    const int fd = open(hostFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    // close stands first so that the descriptor is released even when the write failed.
    return close(fd) == 0 && written;
}

}  // namespace platform
