// A folder of scenario sources: scenes (a script and its message text, named by their member
// base name), the place default templates and the day schedules, gathered by pack.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "place_texts.h"
#include "diagnostics.h"

namespace vmtool {

// A problem of a scenario source, naming the file and the line (0: the file as a whole).
using ScenarioProblem = Diagnostic;
using ScenarioProblems = Diagnostics;

// A scene: its two source files and the pack its members go to.
struct SceneFiles {
    std::filesystem::path script;    // NAME.vms
    std::filesystem::path messages;  // NAME.txt
    const char* pack = nullptr;      // as the game names it, "AA:SC_A.DAT"
    PlaceTexts texts;                // a template's copy: what its {key}s stand for
};

struct ScenarioFolder {
    std::filesystem::path root;
    std::map<std::string, SceneFiles> scenes;          // by member base name ("SA003C")
    std::map<int, std::filesystem::path> schedules;    // by day of the month
};

// The pack that holds the members of a scene base name, or nullptr when the game never
// loads a member of that name.
const char* packOfScene(const std::string& base);

// Reads the folder's layout (scenes/, templates/, schedules/; see docs/scenario-folder.md).
// Files that do not fit it are problems, and so is a missing schedule for the first day of a
// new game; the place default scripts that scenes/ does not give come from the templates.
void readScenarioFolder(const std::filesystem::path& root, ScenarioFolder& folder,
                        ScenarioProblems& problems);

}  // namespace vmtool
