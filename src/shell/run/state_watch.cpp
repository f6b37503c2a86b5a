// Follows the scenes and the scenario state's changes for the state view and the trace.
#include "shell/run/state_watch.h"

#include "core/state_registry.h"
#include "platform/platform.h"
#include "script/interpreter.h"
#include "script/scene_run.h"
#include "script/script_hooks.h"

namespace shell {

namespace {

// Cuts after the last separator of either kind, so "a/b\scene.vms" gives "scene.vms"; a path with
// no separator comes back whole.
std::string withoutFolder(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Drops the text from the last dot on: "SJ000.X" is kept as "SJ000", and a name with no dot is
// kept whole. The name only waits here until scriptStarted takes it as the scene.
void scriptFetched(const std::string& member) {
    stateWatch().fetched = member.substr(0, member.rfind('.'));
}

void scriptStarted() {
    auto& w = stateWatch();
    const auto& run = script::sceneRun();
    // An active scene run names its own file; otherwise the scene is the script fetched last, so
    // the fetch has to be reported before the start.
    w.scene = run.active ? withoutFolder(run.scriptFile) : w.fetched;
    // These copies are what changesSinceSceneStart compares with. Taking them anew at each start
    // limits its list to the scene that runs.
    w.flagsAtStart = core::scenario().flags;
    w.workAtStart = core::scenario().work;
}

void changed(bool flag, int number, int before, int after) {
    if (!stateWatch().traceLines) return;
    platform::trace("state %c%d %d -> %d at %s", flag ? 'F' : 'W', number, before, after,
                    whereNow().c_str());
}

}  // namespace

StateWatch& stateWatch() {
    static StateWatch instance;
    return instance;
}

// Clears the record only and leaves the hooks as they are; with traceLines false again, changed
// writes nothing.
void resetStateWatch() { stateWatch() = StateWatch{}; }

void startStateWatch(bool traceLines) {
    auto& w = stateWatch();
    w.on = true;
    w.traceLines = traceLines;
    // Gives the time before the first scene a baseline too; against the zeroed arrays, each
    // nonzero flag or word would count as changed.
    w.flagsAtStart = core::scenario().flags;
    w.workAtStart = core::scenario().work;
    // Hooks, as the core and script floors cannot see the shell: they name the scenes and
    // the changes to whoever follows them.
    script::scriptHooks().scriptFetched = scriptFetched;
    script::scriptHooks().scriptStarted = scriptStarted;
    core::scenarioHooks().changed = changed;
}

std::vector<StateChange> changesSinceSceneStart() {
    const auto& w = stateWatch();
    const auto& now = core::scenario();
    std::vector<StateChange> changes;
    // Compares end values only: a flag that went 0 -> 1 -> 0 within the scene is not listed.
    for (int n = 0; n < core::kFlagCount; ++n)
        if (now.flags[n] != w.flagsAtStart[n])
            changes.push_back({true, n, w.flagsAtStart[n], now.flags[n]});
    for (int n = 0; n < core::kWorkCount; ++n)
        if (now.work[n] != w.workAtStart[n])
            changes.push_back({false, n, w.workAtStart[n], now.work[n]});
    return changes;
}

std::string whereNow() {
    const auto& s = script::interpreter();
    // Before the first scene, what changes is the start point.
    if (!s.running) return stateWatch().scene.empty() ? "start" : "between scenes";
    // The line map is tried first; a position it gives no line above 0 for falls through to the
    // scene name and the command's byte.
    const auto& run = script::sceneRun();
    if (run.active && run.lines)
        if (const int line = run.lines->lineAt(s.commandPos); line > 0)
            return withoutFolder(run.lines->source) + ":" + std::to_string(line);
    return stateWatch().scene + ":" + std::to_string(s.commandPos);
}

namespace {
[[maybe_unused]] const bool entered = core::enterRunRecord<&stateWatch>(
    "shell.state_watch", core::StateFloor::Shell, resetStateWatch);
}  // namespace

}  // namespace shell
