// Texts of the boxes that name a missing file of the medium.
#include "core/missing_notice.h"

#include "platform/platform.h"

namespace core {

std::string missingFileNotice(std::string_view what, std::string_view where) {
    return "找不到游戏档案 " + std::string(what) + "\n（在 " + std::string(where) +
           " 里找过）\n\n" + kReinstallAdvice;
}

std::string shownPath(std::string_view windowsPath) {
    std::string full(windowsPath);
    const bool absolute = full.size() >= 2 && full[1] == ':';
    if (!absolute) {
        const std::string here = platform::windowsPathFor(".");
        if (!here.empty()) full = here + (here.back() == '\\' ? "" : "\\") + full;
    }
    return platform::hostPath(full).value_or(std::string(windowsPath));
}

}  // namespace core
