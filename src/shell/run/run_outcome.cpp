// The start's notice of a missing installation and the close's account of the run.
#include "shell/run/run_outcome.h"

#include <string>

#include "core/folders.h"
#include "core/game_state.h"
#include "core/run_report.h"
#include "platform/platform.h"
#include "script/interpreter.h"
#include "script/scene_run.h"

namespace shell {

namespace {

// The folder value read as "nothing recorded": sayWhenNoInstallation compares the source folder
// with it in full and the save folder by its beginning.
constexpr const char* kNoData = "NoData";

// The folder holding every one of the Windows paths; empty when they share none.
std::string commonFolder(const std::set<std::string>& paths) {
    // Reads the first path before any test, so the set must hold at least one; sayMissingPictures
    // returns early on an empty one.
    std::string common = *paths.begin();
    for (const auto& p : paths) {
        size_t n = 0;
        while (n < common.size() && n < p.size() && common[n] == p[n]) ++n;
        // The shared part only ever shrinks, one path at a time, down to what all paths read so
        // far begin with.
        common.resize(n);
    }
    // The shared part can stop inside a file name, so it is cut at its last backslash:
    // "D:\SYSTEM\A1" and "D:\SYSTEM\A2" share "D:\SYSTEM\A", which gives "D:\SYSTEM".
    const auto cut = common.rfind('\\');
    return cut == std::string::npos ? std::string() : common.substr(0, cut);
}

void sayMissingPictures() {
    // A sorted set: a path counts once however often it was asked for, and the "first" named below
    // is the first by name, not by time.
    const auto& missing = core::runReport().missingPictures;
    if (missing.empty()) return;
    const std::string folder = commonFolder(missing);
    const auto host = platform::hostPath(folder.empty() ? "." : folder);
    const std::string where = (folder.empty() ? std::string("the current folder") : folder) +
                              (host ? " (" + *host + ")" : std::string());
    const std::string count = std::to_string(missing.size());
    core::reportRunNotice(count + (missing.size() == 1 ? " picture" : " pictures") +
                          " could not be read, the first " + *missing.begin() +
                          "; looked for under " + where);
}

// The reader's refusals: the count and the first one with its reason, as the trace has them.
void sayRefusedPictures() {
    const auto& refused = core::runReport().refusedPictures;
    if (refused.empty()) return;
    const auto& [path, problem] = *refused.begin();
    core::reportRunNotice(std::to_string(refused.size()) +
                          (refused.size() == 1 ? " picture was" : " pictures were") +
                          " refused by the picture reader and not drawn, the first " + path +
                          ": " + problem + " (vmtool check MEDIUM names them all)");
}

std::string whatTheSceneWaitsFor() {
    const auto& g = core::gameGlobals();
    // A pending menu is tested first, so it is the one named when a message pause is set as well.
    if (g.menuPending) return "waiting for a menu choice";
    const int mode = core::getMode();
    if (g.messagePause || mode == core::WaitIcon) return "waiting for a click on a message";
    return "still running";
}

// A halted interpreter or a posted exit counts as finished in either case; otherwise a lone scene
// is judged by its own end mark and a game by whether the interpreter runs.
bool sceneStillRuns(const CommandLine& cl) {
    const auto& s = script::interpreter();
    if (s.halted || core::gameGlobals().exitPosted) return false;
    return cl.runScript.empty() ? s.running : !script::sceneRun().ended;
}

}  // namespace

bool sayWhenNoInstallation(const CommandLine& cl) {
    const auto& f = core::folders();
    const bool noSource = cl.sourceDir.empty() && f.sourceDir == kNoData;
    // Searching backwards from position 0 can match only at the start, so "NoData\SAVE" counts as
    // unrecorded and "D:\NoData" does not.
    const bool noInstall = cl.installDir.empty() && f.saveDir.rfind(kNoData, 0) == 0;
    if (!noSource && !noInstall) return false;
    std::string options;
    if (noSource) options = "--source-dir MEDIUM_FOLDER";
    if (noInstall) options += std::string(options.empty() ? "" : " and ") + "--install-dir FOLDER";
    const std::string text = "no installation is recorded, so the game looks in '" +
                             std::string(kNoData) + "' for " +
                             (noSource ? "its pictures" : "the saves") +
                             ": install it with setup in the medium's folder, or start with " + options;
    platform::trace("startup: %s", text.c_str());
    core::reportRunNotice(text);
    return true;
}

int runOutcome(const CommandLine& cl, bool framesRanOut, int loopStatus) {
    const bool unfinished = framesRanOut && sceneStillRuns(cl);
    if (unfinished) {
        const std::string text = script::sceneErrorText(
            script::interpreter().commandPos,
            "the scene was " + whatTheSceneWaitsFor() + " when the " +
                std::to_string(cl.platform.frames) +
                " frames of --frames ran out (more --frames, --input, --auto or --choose)");
        platform::trace("run: %s", text.c_str());
        core::reportRunNotice(text);
    }
    sayMissingPictures();
    sayRefusedPictures();
    const auto& report = core::runReport();
    // Without this line a fatal exit that recorded no error would end the run with nothing said
    // about it.
    if (report.fatal && report.errors.empty())
        core::reportRunNotice("the game ended on a fatal exit; the trace (--trace) says why");
    // A failure outranks an unfinished scene. A game whose frames ran out while it still played
    // gets the notice above but keeps the loop's own status.
    if (core::runFailed()) return kExitFailed;
    if (unfinished && !cl.runScript.empty()) return kExitSceneUnfinished;
    return loopStatus;
}

}  // namespace shell
