// Why a save could not be created, told apart from a full disk.
#include "save/save_failure.h"

#include "core/folders.h"
#include "core/run_report.h"
#include "platform/host/host_folders.h"
#include "platform/platform.h"

namespace save {
namespace {

// Works out why a save file could not be created and sends one line naming the cause to the trace
// and the run report.
std::string causeOf(const std::string& windowsPath) {
    const std::string& folder = core::folders().saveDir;
    const auto host = platform::hostPath(folder);
    if (!host) return "the save folder " + folder + " is on no drive";
    const std::string named = "the save folder " + folder + " (" + *host + ")";
    // The checks run from broad to narrow, each relying on the ones before: a folder that is
    // missing is named as missing, not as read-only.
    if (!platform::isFolder(*host))
        return named + " does not exist; install the game again with setup in the medium's folder";
    if (!platform::writableFolder(*host)) return named + " is read-only";
    return windowsPath + " cannot be created in " + *host;
}

}  // namespace

void sayWhySaveFailed(const std::string& windowsPath) {
    const std::string text = "cannot save: " + causeOf(windowsPath) +
                             " (the game says the disk is full)";
    platform::trace("savefile: %s", text.c_str());
    core::reportRunNotice(text);
}

}  // namespace save
