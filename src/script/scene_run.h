// Trying one scene on its own (--run-script): the scene from its files, run in the day mode
// until it ends.
#pragma once

#include <optional>
#include <string>

#include "script/line_map.h"

namespace script {

struct SceneRun {
    bool active = false;  // the day mode runs the scene instead of the day loop
    bool ended = false;
    int result = -1;  // what the script ended with (EXIT code, or 1 for LOADSC)
    std::string scriptFile;    // as named on the command line
    std::string messagesFile;
    std::optional<LineMap> lines;  // where the scene's bytes were written, when known
    // Whether the program closes when the scene ends; a watched scene stays on screen.
    bool closeAtEnd = true;
};
SceneRun& sceneRun();
void resetSceneRun();

// Reads the script and, if named, the message block into the scene buffers. A script named
// "X.vms" is assembled on the way, and messages named "X.txt" are built from their text form;
// beside a compiled script, "X.SCR.map" gives its source lines. Returns an empty string, or one line for each problem, naming the file (and the
// source line) and the problem.
std::string loadSceneFiles(const std::string& scriptFile, const std::string& messagesFile);
// The message text beside a scene source: "X.txt" for "X.vms" when that file exists, else
// empty (a compiled script names its message block itself).
std::string messagesBeside(const std::string& scriptFile);
// The day mode's step while a lone scene runs: one interpreter call a frame; when the
// script ends, the program closes.
void sceneRunStep();
// A script error as the author reads it: the source file and line when they are known,
// otherwise the script file and the byte.
std::string sceneErrorText(int pos, const std::string& message);

}  // namespace script
