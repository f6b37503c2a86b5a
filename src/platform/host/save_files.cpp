// Save files on the host: block writes that replace a file only when complete, reads of a
// file's start, and the listing of a folder's files.
#include <dirent.h>
#include <sys/stat.h>

#include "platform/host/gbk_text.h"
#include "platform/host/host_files.h"
#include "platform/platform.h"

namespace platform {

BlockWrite writeFileInBlocks(std::string_view windowsPath, std::string_view tempWindowsPath,
                             const std::vector<std::string_view>& blocks) {
    const auto target = hostPath(windowsPath);
    const auto temp = hostPath(tempWindowsPath);
    if (!target || !temp || parentFolder(*target) != parentFolder(*temp)) {
        trace("savefile: no host file for %.*s", int(windowsPath.size()), windowsPath.data());
        return BlockWrite::CannotCreate;
    }
    std::string error;
    const ReplaceStatus status = replaceFile(*target, *temp, blocks, error);
    if (status == ReplaceStatus::Done) return BlockWrite::Done;
    trace("savefile: %s", error.c_str());
    return status == ReplaceStatus::CannotCreate ? BlockWrite::CannotCreate
                                                 : BlockWrite::WriteFailed;
}

StartRead readFileStart(std::string_view windowsPath, size_t maxBytes, std::vector<uint8_t>& out,
                        uint64_t& fileSize) {
    out.clear();
    fileSize = 0;
    const auto host = hostPath(windowsPath);
    if (!host) return StartRead::CannotOpen;
    switch (readRegularFile(*host, maxBytes, false, out, fileSize)) {
        case ReadStatus::Ok:
            return StartRead::Done;
        case ReadStatus::ReadFailed:
            return StartRead::ReadFailed;
        default:
            return StartRead::CannotOpen;
    }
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
