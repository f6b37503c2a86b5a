// Rebuilds a watched scenario folder with vmtool and starts the game again from its start point.
#include "shell/run/folder_watch.h"

#include "core/run_report.h"
#include "core/state_registry.h"
#include "graphics/display_commands.h"
#include "platform/host/host_folders.h"
#include "platform/platform.h"
#include "resources/pack.h"
#include "save/save_screens.h"
#include "script/script_hooks.h"
#include "shell/run/state_view.h"
#include "shell/window/game_init.h"

namespace shell {

namespace {

// A folder of many files is looked at less often than one scene's two.
constexpr uint32_t kLookEveryMs = 250;
// The most of vmtool's output that is read for its first error.
constexpr size_t kOutputBytes = 64 * 1024;

std::vector<WatchedFile> lookAtFolder(const std::string& folder) {
    std::vector<WatchedFile> files;
    for (std::string& path : platform::filesBelow(folder))
        files.push_back(lookAt(path));
    return files;
}

// vmtool beside the game (a build folder, an installation), or the one on PATH.
std::string vmtool() {
    const std::string beside = platform::besideProgram("vmtool");
    return !beside.empty() && platform::readableFile(beside) ? beside : "vmtool";
}

// Where vmtool's output goes: the player's data folder, never the watched one.
std::string outputFile() {
    const std::string folder = platform::joinPath(platform::userFolder(platform::UserFolder::Data),
                                                  "velmoranth");
    platform::makeFolders(folder);
    return platform::joinPath(folder, "watch-build.txt");
}

// The medium is the current folder, where the game reads its packs.
std::vector<std::string> commandOf(FolderWatch::Step step, const std::string& folder) {
    if (step == FolderWatch::Step::Checking) return {vmtool(), "check", folder};
    return {vmtool(), "scenario", "build", folder, "."};
}

std::string readOutput() {
    std::vector<uint8_t> bytes;
    platform::readHostFile(outputFile(), kOutputBytes, bytes);
    return {bytes.begin(), bytes.end()};
}

// What a failed check or build said first.
std::string failureOf(int status) {
    const std::string error = firstError(readOutput());
    return error.empty() ? "vmtool ended with status " + std::to_string(status) : error;
}

bool start(FolderWatch::Step step) {
    auto& w = folderWatch();
    w.step = step;
    w.program = platform::startProgram(commandOf(step, w.folder), outputFile());
    return w.program.has_value();
}

void fail(const std::string& error) {
    folderWatch().step = FolderWatch::Step::Watching;
    folderWatch().program.reset();
    platform::trace("watch: %s", error.c_str());
    core::reportRunError(error);
    showBuildError(error);
}

void restartGame() {
    const auto& w = folderWatch();
    clearRunningScene();
    // The packs were written again: the one kept in the buffer is out of date.
    resources::resetPackState();
    if (const std::string missing = scheduleMissingFor(w.start); !missing.empty()) {
        fail(missing);
        return;
    }
    if (w.loadSlot >= 0) {
        if (const std::string error = save::loadSlotAtStart(w.loadSlot); !error.empty()) {
            fail(error);
            return;
        }
    } else {
        startNewGame(w.guide);
    }
    applyStartPoint(w.start);
    graphics::dispdate();
    platform::invalidate();
    showBuildError("");
    platform::trace("watch: restarted from %s", w.folder.c_str());
}

// A program of the rebuild has ended with this status: on to the next step, or the error.
void stepEnded(int status) {
    auto& w = folderWatch();
    w.program.reset();
    if (status != 0) {
        fail(failureOf(status));
        return;
    }
    if (w.step == FolderWatch::Step::Checking) {
        if (!start(FolderWatch::Step::Building)) fail("cannot start " + vmtool());
        return;
    }
    w.step = FolderWatch::Step::Watching;
    restartGame();
}

}  // namespace

FolderWatch& folderWatch() {
    static FolderWatch instance;
    return instance;
}

void resetFolderWatch() { folderWatch() = FolderWatch{}; }

std::string firstError(const std::string& output) {
    std::string first;
    for (size_t from = 0; from < output.size();) {
        const size_t end = std::min(output.find('\n', from), output.size());
        const std::string line = output.substr(from, end - from);
        if (line.find(": error: ") != std::string::npos) return line;
        if (first.empty()) first = line;
        from = end + 1;
    }
    return first;
}

bool startFolderWatch(const std::string& folder, int guide, int loadSlot,
                      const StartPoint& startPoint) {
    auto& w = folderWatch();
    w = FolderWatch{};
    w.on = true;
    w.folder = folder;
    w.guide = guide;
    w.loadSlot = loadSlot;
    w.start = startPoint;
    w.files = lookAtFolder(folder);
    w.lastLook = platform::clockMs();
    // A hook, as the script floor cannot see the watch: a script error keeps the window.
    script::scriptHooks().fatalExit = fatalExitKeepingWindow;
    for (auto step : {FolderWatch::Step::Checking, FolderWatch::Step::Building}) {
        if (!start(step)) {
            fail("cannot start " + vmtool());
            return false;
        }
        const int status = platform::programStatus(*w.program, true).value_or(1);
        w.program.reset();
        if (status != 0) {
            fail(failureOf(status));
            return false;
        }
    }
    w.step = FolderWatch::Step::Watching;
    platform::trace("watch: built %s", folder.c_str());
    return true;
}

void folderWatchStep() {
    auto& w = folderWatch();
    if (!w.on) return;
    if (w.program) {
        if (const auto status = platform::programStatus(*w.program, false)) stepEnded(*status);
        return;
    }
    const uint32_t now = platform::clockMs();
    if (now - w.lastLook < kLookEveryMs) return;
    w.lastLook = now;
    std::vector<WatchedFile> files = lookAtFolder(w.folder);
    if (files == w.files) return;
    w.files = std::move(files);
    platform::trace("watch: %s changed", w.folder.c_str());
    if (!start(FolderWatch::Step::Checking)) fail("cannot start " + vmtool());
}

namespace {
[[maybe_unused]] const bool entered = core::enterRunRecord<&folderWatch>(
    "shell.folder_watch", core::StateFloor::Shell, resetFolderWatch);
}  // namespace

}  // namespace shell
