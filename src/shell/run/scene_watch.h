// The preview loop (--watch): a lone scene rebuilt and started again whenever its files
// change, the window staying open between tries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/scenario_state.h"
#include "platform/platform.h"

namespace shell {

struct WatchedFile {
    std::string path;
    std::optional<platform::FileStamp> stamp;  // none while the file is missing
    bool operator==(const WatchedFile&) const = default;
};

// A file as it stands now: its path and stamp.
WatchedFile lookAt(const std::string& path);

struct SceneWatch {
    bool on = false;
    std::vector<WatchedFile> files;  // the scene's script (or source) and message block
    uint32_t lastLook = 0;           // clock of the last look at the files
    // A scene started from a slot or a start point starts again from the flags and words it
    // first started with, taken before its first frame.
    bool keepStart = false;
    std::optional<core::ScenarioState> startState;
};
SceneWatch& sceneWatch();
void resetSceneWatch();

// Starts watching the lone scene's files; the scene's end and its errors no longer close
// the window. keepStart: each restart goes back to the first start's flags and words.
void startSceneWatch(bool keepStart = false);
// What a restart clears, for a scene or a whole game: the interpreter, the harness's place in
// its choices, the run's report, the pending input and the message and list windows.
void clearRunningScene();
// A script error of a watched scene or folder stops the scene but leaves the window for the
// next try.
void fatalExitKeepingWindow(int code);
// Once a frame: looks at the files a few times a second and restarts the scene when one
// has changed.
void sceneWatchStep();

}  // namespace shell
