// The preview loop of a scenario folder (--watch FOLDER): on every save the folder is checked
// and built into the medium by vmtool, and the game starts again from the chosen start point;
// the first error of a failed build shows in the window until a build succeeds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/child_programs.h"
#include "shell/run/scene_watch.h"
#include "shell/run/start_point.h"

namespace shell {

struct FolderWatch {
    bool on = false;
    std::string folder;              // the scenario folder, as named on the command line
    std::vector<WatchedFile> files;  // every file below it, in name order
    uint32_t lastLook = 0;           // clock of the last look at the files
    enum class Step { Watching, Checking, Building } step = Step::Watching;
    std::optional<platform::ProgramId> program;  // the check or the build under way
    // The start point every restart goes back to.
    int guide = -1;     // the new game's guide, or -1 for one drawn at random
    int loadSlot = -1;  // a slot to load instead of a new game
    StartPoint start;
};
FolderWatch& folderWatch();
void resetFolderWatch();

// Checks and builds the folder into the medium once, waiting for it, and watches it from then
// on. False when that build failed (its first error is then shown and reported).
bool startFolderWatch(const std::string& folder, int guide, int loadSlot, const StartPoint& start);
// Once a frame: looks at the files a few times a second; a change starts the check, a passed
// check the build, and a finished build the game again.
void folderWatchStep();
// The first error line of vmtool's output (or its first line when none says "error").
std::string firstError(const std::string& output);

}  // namespace shell
