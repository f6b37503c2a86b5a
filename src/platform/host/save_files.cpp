// Save files on the host: block writes that replace a file only when complete, reads of a
// file's start, and the listing of a folder's files.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host/gbk_text.h"
#include "platform/host/host_files.h"
#include "platform/platform.h"

namespace platform {

namespace {

BlockWrite writeBlocks(int fd, const std::vector<std::string_view>& blocks) {
    for (const auto block : blocks)
        if (!writeAll(fd, block)) return BlockWrite::WriteFailed;
    return fsync(fd) == 0 ? BlockWrite::Done : BlockWrite::WriteFailed;
}

}  // namespace

BlockWrite writeFileInBlocks(std::string_view windowsPath, std::string_view tempWindowsPath,
                             const std::vector<std::string_view>& blocks) {
    const auto target = hostPath(windowsPath);
    const auto temp = hostPath(tempWindowsPath);
    if (!target || !temp || parentFolder(*target) != parentFolder(*temp)) {
        trace("savefile: no host file for %.*s", int(windowsPath.size()), windowsPath.data());
        return BlockWrite::CannotCreate;
    }
    // A temporary file left by a writer that died is simply written over.
    const int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
        trace("savefile: cannot create %s: %s", temp->c_str(), std::strerror(errno));
        return BlockWrite::CannotCreate;
    }
    setNewFileMode(fd, *target);
    BlockWrite result = writeBlocks(fd, blocks);
    if (close(fd) != 0) result = BlockWrite::WriteFailed;
    if (result == BlockWrite::Done && rename(temp->c_str(), target->c_str()) != 0)
        result = BlockWrite::WriteFailed;
    if (result != BlockWrite::Done) {
        trace("savefile: cannot write %s: %s", temp->c_str(), std::strerror(errno));
        unlink(temp->c_str());
        return result;
    }
    flushFolder(parentFolder(*target));
    return result;
}

StartRead readFileStart(std::string_view windowsPath, size_t maxBytes, std::vector<uint8_t>& out,
                        uint64_t& fileSize) {
    out.clear();
    fileSize = 0;
    const auto host = hostPath(windowsPath);
    if (!host) return StartRead::CannotOpen;
    // O_NONBLOCK: a FIFO in place of a file must not hang the open.
    const int fd = open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return StartRead::CannotOpen;
    struct stat info {};
    StartRead result = StartRead::Done;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) result = StartRead::CannotOpen;
    if (result == StartRead::Done) {
        fileSize = uint64_t(info.st_size);
        out.resize(maxBytes);
        size_t done = 0;
        while (done < maxBytes) {
            const ssize_t n = read(fd, out.data() + done, maxBytes - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) result = StartRead::ReadFailed;
            if (n <= 0) break;
            done += size_t(n);
        }
        out.resize(done);
    }
    close(fd);
    if (result != StartRead::Done) out.clear();
    return result;
}

std::optional<std::vector<std::string>> listFiles(std::string_view windowsFolder) {
    const auto host = hostPath(windowsFolder);
    if (!host) return std::nullopt;
    DIR* dir = opendir(host->c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* e = readdir(dir)) {
        struct stat info {};
        const std::string name = e->d_name;
        if (stat((*host + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A name the game's code page cannot spell is no name the game could have written.
        if (auto gbk = utf8ToGbk(name)) names.push_back(*gbk);
    }
    closedir(dir);
    return names;
}

}  // namespace platform
