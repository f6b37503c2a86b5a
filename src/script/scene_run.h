// Trying one scene on its own (--run-script): the scene from two files, run in the day mode
// until it ends.
#pragma once

#include <string>

namespace script {

struct SceneRun {
    bool ended = false;
    int result = -1;  // what the script ended with (EXIT code, or 1 for LOADSC)
};
SceneRun& sceneRun();
void resetSceneRun();

// Reads the script and, if named, the message block into the scene buffers. Returns an
// empty string, or a one-line message naming the file and the problem.
std::string loadSceneFiles(const std::string& scriptFile, const std::string& messagesFile);
// The day mode's step while a lone scene runs: one interpreter call a frame; when the
// script ends, the program closes.
void sceneRunStep();

}  // namespace script
