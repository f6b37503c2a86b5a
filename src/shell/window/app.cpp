// The application in three steps: start-up, the choice of how the game starts, and the close;
// and the main window's messages that the shell itself answers.
#include "shell/window/app.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/folders.h"
#include "core/scenario_state.h"
#include "core/run_report.h"
#include "core/state_registry.h"
#include "graphics/display_commands.h"
#include "graphics/screen_output.h"
#include "platform/platform.h"
#include "platform/host/resident_memory.h"
#include "save/save_screens.h"
#include "script/interpreter.h"
#include "script/scene_run.h"
#include "shell/comforts/comforts.h"
#include "shell/run/auto_play.h"
#include "shell/run/dump_state.h"
#include "shell/run/player_notices.h"
#include "shell/run/folder_watch.h"
#include "shell/run/run_outcome.h"
#include "shell/run/run_tick.h"
#include "shell/run/scene_watch.h"
#include "shell/run/start_point.h"
#include "shell/run/state_view.h"
#include "shell/run/state_watch.h"
#include "shell/window/frame_tick.h"
#include "shell/window/game_init.h"
#include "shell/window/input.h"
#include "shell/window/kept_settings.h"
#include "shell/window/window_resources.h"
#include "sound/sound.h"

namespace shell {

namespace {

constexpr const char* kDepthMessage =
    "请将萤幕模式调整为全彩模式（３２７６７色以上）才能正常执行游戏";
constexpr const char* kDepthMessageEnglish =
    "Please set the display to full colour (32767 colours or more) to run the game.";

void onPaint() { graphics::paintscreen(); }

// The platform calls up into the game through this table: the comforts come first where
// they take input of their own, and hand on to the game's handlers.
platform::WindowHandlers mainWindowHandlers() {
    platform::WindowHandlers h;
    h.idle = comforts::onIdle;
    h.paint = onPaint;
    h.command = comforts::onCommand;
    h.leftButtonDown = comforts::onLeftButtonDown;
    h.leftButtonUp = onLeftButtonUp;
    h.rightButtonDown = comforts::onRightButtonDown;
    h.mouseMove = comforts::onMouseMove;
    h.mouseWheel = comforts::onMouseWheel;
    h.keyDown = comforts::onKeyDown;
    h.keyUp = comforts::onKeyUp;
    h.musicNotify = sound::onMusicNotify;
    return h;
}

// A folder given on the command line, as the game will see it; an empty option keeps the
// recorded folder. A folder no drive can name is refused rather than silently replaced.
bool windowsFolderOption(const char* option, const std::string& hostFolder, std::string& out) {
    if (hostFolder.empty()) return true;
    out = platform::windowsPathFor(hostFolder);
    if (!out.empty()) return true;
    const std::string message = std::string(option) + " " + hostFolder +
                                ": no drive holds this folder or its name has no GBK form";
    platform::trace("startup: %s", message.c_str());
    core::reportRunError(message);
    return false;
}

// Start-up: the trace, the backend, the window, the folders, the game and the kept settings.
// Returns the exit status when the program must stop before the game starts.
std::optional<int> startUp(const CommandLine& cl) {
    // An in-process run (the tests play whole games) starts from the state a process starts with.
    core::resetGame();
    core::runReport().echo = true;
    if (!platform::openTraceFile(cl.traceFile)) {
        core::reportRunError(cl.traceFile + ": cannot write the trace file");
        return kExitFailed;
    }
    platform::setTraceOptions(cl.traceFrames, cl.traceAll);
    platform::selectBackend(cl.platform.headless);
    platform::setWindowResources(windowResources());
    // A box no one sees (a headless run) is a failure of the run like any other.
    platform::setUnseenMessageReport(
        [](std::string_view text) { core::reportRunError(std::string(text)); });
    if (platform::raiseRunningInstance()) return 0;
    if (platform::displayBitsPerPixel() < 16) {
        platform::messageBox(kDepthMessage, kTitleCaption, kDepthMessageEnglish);
        return 1;
    }
    platform::keepProgramDataResident();
    constructMainWindowObject();
    const std::string failure = platform::startup(withKeptSettings(cl.platform));
    if (!failure.empty()) {
        platform::trace("startup: %s", failure.c_str());
        platform::messageBox(failure, kTitleCaption);
        return kExitFailed;
    }
    std::string sourceOverride, installOverride;
    if (!windowsFolderOption("--source-dir", cl.sourceDir, sourceOverride) ||
        !windowsFolderOption("--install-dir", cl.installDir, installOverride)) {
        platform::shutdown();
        return kExitFailed;
    }
    core::readFolders(sourceOverride, installOverride);
    if (!startFoldersUsable(cl)) {
        platform::shutdown();
        return kExitFailed;
    }
    gameInit();
    applyKeptSettings();
    return std::nullopt;
}

// The slot loaded into the day loop, as the title's load screen would; the exit status when
// it cannot be read.
std::optional<int> loadSlotOrStop(int slot) {
    const std::string error = save::loadSlotAtStart(slot);
    if (error.empty()) return std::nullopt;
    platform::trace("load-slot: %s", error.c_str());
    core::reportRunError(error);
    platform::shutdown();
    return kExitFailed;
}

// The start point put into the game just started; the exit status when the medium has no
// schedule for its day. Without start options nothing is touched.
std::optional<int> startAtStartPoint(const CommandLine& cl) {
    if (!cl.start.given()) return std::nullopt;
    if (!cl.newGame && cl.loadSlot < 0 && cl.runScript.empty()) {
        core::reportRunNotice(kStartPointUnused);
        return std::nullopt;
    }
    if (const std::string refusal = cl.runScript.empty() ? scheduleMissingFor(cl.start) : "";
        !refusal.empty()) {
        platform::trace("start: %s", refusal.c_str());
        core::reportRunError(refusal);
        platform::shutdown();
        return kExitBadCommandLine;
    }
    const auto clock = [] {
        return std::array{core::getWork(core::kWorkDay), core::getWork(core::kWorkHour),
                          core::getWork(core::kWorkMinute)};
    };
    const auto before = clock();
    applyStartPoint(cl.start);
    if (clock() != before) graphics::dispdate();  // the date plate shows the start point's day
    return std::nullopt;
}

// How the game starts: a lone scene (watched or not), a new game, a saved slot, or, with none
// of them, the logo the window object was built on; and whether it plays without hands.
// Returns the exit status when the chosen start cannot be made.
std::optional<int> chooseStart(const CommandLine& cl) {
    // The authors' view of the state and its trace lines follow the game from its first scene.
    if (cl.showState || cl.watch || cl.traceAll) startStateWatch(cl.showState || cl.traceAll);
    if (cl.showState || cl.watch) enableStateView(cl.showState);
    // A lone scene may start from a saved slot: the slot's words first, then the scene.
    if (!cl.runScript.empty() && cl.loadSlot >= 0)
        if (const std::optional<int> failed = loadSlotOrStop(cl.loadSlot)) return failed;
    if (!cl.runScript.empty()) {
        const std::string error = script::loadSceneFiles(
            cl.runScript, cl.runMessages.empty() ? script::messagesBeside(cl.runScript)
                                                 : cl.runMessages);
        if (!error.empty()) {
            platform::trace("run-script: %s", error.c_str());
            core::reportRunError(error);
            if (!cl.watch) {
                platform::shutdown();
                return kExitFailed;
            }
            script::interpreter().halted = true;  // a watched scene waits for its mending
        }
        if (cl.watch) startSceneWatch(cl.loadSlot >= 0 || cl.start.given());
        // A lone scene starts on the screen the day loop keeps.
        showDayScreen();
        script::sceneRun().active = true;
        core::setMode(core::Day);
    }
    // A watched folder is built into the medium before the game reads it; a failed build
    // shows its error and the game plays the medium as it was.
    if (!cl.watchFolder.empty())
        startFolderWatch(cl.watchFolder, cl.newGameGuide, cl.loadSlot, cl.start);
    if (cl.newGame) startNewGame(cl.newGameGuide);
    if (cl.loadSlot >= 0 && cl.runScript.empty())
        if (const std::optional<int> failed = loadSlotOrStop(cl.loadSlot)) return failed;
    if (const std::optional<int> refused = startAtStartPoint(cl)) return refused;
    autoPlay().clickWaits = cl.autoClick;
    autoPlay().choices = cl.choices;
    return std::nullopt;
}

// The close: the music stopped, the platform shut down, the run's account, the state dump and
// the trace closed. Returns the exit status.
int closeRun(const CommandLine& cl, int loopStatus) {
    sound::midistop();
    platform::shutdown();
    const bool framesRanOut = cl.platform.headless && runTicks().passes >= cl.platform.frames;
    const int status = runOutcome(cl, framesRanOut, loopStatus);
    if (!cl.dumpStateFile.empty() && !dumpState(cl.dumpStateFile)) {
        const std::string message = cl.dumpStateFile + ": cannot write the state dump";
        platform::messageBox(message, kTitleCaption);
        return kExitFailed;
    }
    platform::closeTraceFile();
    return status;
}

}  // namespace

int runApplication(const CommandLine& cl) {
    if (const std::optional<int> stopped = startUp(cl)) return *stopped;
    if (const std::optional<int> failed = chooseStart(cl)) return *failed;
    comforts::install();
    const platform::WindowHandlers handlers = mainWindowHandlers();
    return closeRun(cl, platform::runMessageLoop(stateView().available ? withStateView(handlers)
                                                                       : handlers));
}

}  // namespace shell
