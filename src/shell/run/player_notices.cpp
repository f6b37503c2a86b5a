// What a player is shown, in the game's own box, when the game cannot go on: the fault named,
// where the game looked, and how to mend it; the same words go to the trace.
#include "shell/run/player_notices.h"

#include <string>

#include "core/folders.h"
#include "core/game_state.h"
#include "core/missing_notice.h"
#include "core/run_report.h"
#include "platform/platform.h"
#include "platform/host/host_folders.h"
#include "platform/host/profile_store_file.h"
#include "shell/run/run_outcome.h"
#include "shell/screens/opening.h"
#include "shell/window/window_resources.h"

namespace shell {
namespace {

constexpr const char* kPictureFolder = "SYSTEM";
constexpr const char* kNotInstalled = "游戏还没有安装\n\n请到游戏CD的资料夹中执行 setup\n安装游戏";

void showNotice(const std::string& text) {
    platform::trace("notice: %s", text.c_str());
    platform::messageBox(text, kTitleCaption);
}

// The record the installer wrote cannot be read: that is not "no installation", and setup
// refuses to overwrite it, so the player must mend or remove the file first. Empty when the
// store can be read or the command line names both folders.
std::string storeProblem(const CommandLine& cl) {
    if (!cl.sourceDir.empty() && !cl.installDir.empty()) return {};
    const std::string problem = platform::profileStoreProblem();
    if (problem.empty()) return problem;
    const std::string text = "the installation record cannot be read (" + problem +
                             "): mend or remove it, then install again with setup in the "
                             "medium's folder";
    platform::trace("startup: %s", text.c_str());
    core::reportRunNotice(text);
    return problem;
}

void showStoreUnreadable(const std::string& problem) {
    const std::string folder = platform::profileStoreFolder();
    const std::string file = folder.empty() ? problem : folder + "/" + platform::kProfileStoreName;
    showNotice("安装记录无法读取或已损坏:\n" + file +
               "\n\n请修好或删除这个档案,\n再到游戏CD的资料夹中执行 setup\n重新安装游戏");
}

// A start that cannot go on: the English line on standard error and in the trace, then the
// player's box.
bool refuseStart(const std::string& english, const std::string& notice) {
    platform::trace("startup: %s", english.c_str());
    core::reportRunError(english);
    showNotice(notice);
    return false;
}

// The medium's pictures live in the SYSTEM folder below the source folder; without them (a
// medium taken out, an empty mount point) the game would show a white title and blank
// screens until the first scene fails. The logo, the first of them, stands for the rest.
// The packs are read later, relative to the current folder, and a missing one is named
// when it is first asked for.
bool mediumPresent() {
    const std::string pictures = core::folders().sourceDir + "\\" + kPictureFolder;
    const auto logo = platform::hostPath(pictures + "\\" + std::string(kLogoPicture));
    if (logo && platform::fileStamp(*logo)) return true;
    const std::string where = core::shownPath(pictures);
    const auto folder = platform::hostPath(pictures);
    if (!folder || !platform::isFolder(*folder))
        return refuseStart("the medium's folder " + where + " does not exist",
                           "找不到游戏CD\n（在 " + where + " 里找过）\n\n" +
                               core::kReinstallAdvice);
    const std::string logoName(kLogoPicture);
    return refuseStart("the medium's logo " + where + "/" + logoName + " cannot be read",
                       core::missingFileNotice(logoName, where));
}

}  // namespace

void fatalExitWithNotice(int code) {
    auto& report = core::runReport();
    if (!report.fatalNotice.empty() && !report.fatalNoticeShown) {
        report.fatalNoticeShown = true;
        showNotice(report.fatalNotice);
    }
    core::fatalExit(code);
}

bool startFoldersUsable(const CommandLine& cl) {
    // The boxes are for a player's start from the logo; the starts an author or a test makes
    // (a lone scene, a new game, a slot) are told on standard error and go on as before.
    const bool playerStart = cl.runScript.empty() && !cl.newGame && cl.loadSlot < 0;
    if (const std::string problem = storeProblem(cl); !problem.empty()) {
        if (playerStart) showStoreUnreadable(problem);
        return !playerStart;
    }
    const bool noInstallation = sayWhenNoInstallation(cl);
    if (!playerStart) return true;
    if (noInstallation) {
        showNotice(kNotInstalled);
        return false;
    }
    // A folder named on the command line is the author's: its missing pictures are counted
    // at the close as before.
    return !cl.sourceDir.empty() || mediumPresent();
}

}  // namespace shell
