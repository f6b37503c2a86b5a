// Rebuilds and restarts a watched scene when its files change.
#include "shell/run/scene_watch.h"

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "script/interpreter.h"
#include "script/scene_run.h"
#include "script/script_hooks.h"
#include "shell/run/auto_play.h"
#include "shell/window/game_init.h"

namespace shell {

WatchedFile lookAt(const std::string& path) { return {path, platform::fileStamp(path)}; }

namespace {

// Often enough that a saved file shows within a second, seldom enough to cost nothing.
constexpr uint32_t kLookEveryMs = 150;

bool changed() {
    bool any = false;
    for (auto& f : sceneWatch().files) {
        WatchedFile now = lookAt(f.path);
        if (now.stamp != f.stamp) any = true;
        f = now;
    }
    return any;
}

void restartScene() {
    auto& run = script::sceneRun();
    const std::string error = script::loadSceneFiles(run.scriptFile, run.messagesFile);
    clearRunningScene();
    run.ended = false;
    run.result = -1;
    newGameObjectReset();
    if (sceneWatch().startState) core::scenario() = *sceneWatch().startState;
    showDayScreen();
    core::setMode(core::Day);
    platform::invalidate();
    if (!error.empty()) {
        platform::trace("watch: %s", error.c_str());
        core::reportRunError(error);
        script::interpreter().halted = true;  // nothing runs until the next change
        return;
    }
    platform::trace("watch: restarted %s", run.scriptFile.c_str());
}

}  // namespace

void clearRunningScene() {
    script::resetInterpreter();
    autoPlay().nextChoice = 0;
    autoPlay().waiting = false;
    core::resetRunReport();
    core::runReport().echo = true;
    auto& g = core::gameGlobals();
    g.menuPending = g.messagePause = g.exitPosted = false;
    g.state.clicked = g.state.cancelled = g.state.timerArmed = 0;
    msgwin::listshow(0);
    msgwin::listclose();
    // A text cut off half-way leaves no page behind for the next start.
    msgwin::msgwindow(0);
    msgwin::resetMessageWindow();
    msgwin::msginit();
}

void fatalExitKeepingWindow(int code) {
    platform::trace("fatalExit(%d)", code);
    core::runReport().fatal = true;
}

SceneWatch& sceneWatch() {
    static SceneWatch instance;
    return instance;
}

void resetSceneWatch() { sceneWatch() = SceneWatch{}; }

void startSceneWatch(bool keepStart) {
    auto& w = sceneWatch();
    w.keepStart = keepStart;
    const auto& run = script::sceneRun();
    w.on = true;
    w.files = {lookAt(run.scriptFile)};
    if (!run.messagesFile.empty()) w.files.push_back(lookAt(run.messagesFile));
    w.lastLook = platform::clockMs();
    script::sceneRun().closeAtEnd = false;
    // A hook, as the script floor cannot see the watch: a script error keeps the window.
    script::scriptHooks().fatalExit = fatalExitKeepingWindow;
}

void sceneWatchStep() {
    auto& w = sceneWatch();
    if (!w.on) return;
    if (w.keepStart && !w.startState) w.startState = core::scenario();
    const uint32_t now = platform::clockMs();
    if (now - w.lastLook < kLookEveryMs) return;
    w.lastLook = now;
    if (changed()) restartScene();
}

namespace {
[[maybe_unused]] const bool entered = core::enterRunRecord<&sceneWatch>(
    "shell.scene_watch", core::StateFloor::Shell, resetSceneWatch);
}  // namespace

}  // namespace shell
