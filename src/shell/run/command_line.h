// The command line of Velmoranth: options for tests, authors and bug reports.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/run/start_point.h"

namespace shell {

struct CommandLine {
    platform::Options platform;
    std::string traceFile;
    std::string dumpStateFile;
    std::string sourceDir;   // host folders; empty: the recorded ones
    std::string installDir;
    std::string runScript;    // a scene to try on its own, and its message block
    std::string runMessages;
    bool newGame = false;  // start in the day loop as the new-game questions end
    int newGameGuide = -1; // W40 for the new game; -1: the one drawn at random
    int loadSlot = -1;  // a save slot to start from, or -1
    bool traceFrames = false;  // trace lines carry their frame
    bool traceAll = false;     // also the lines a waiting menu repeats every frame
    bool autoClick = false;    // every wait is clicked through after a short pause
    std::vector<int> choices;  // menu items to choose, in order
    bool watch = false;        // the scene is rebuilt and restarted when its files change
    std::string watchFolder;   // a scenario folder rebuilt into the medium on every change
    StartPoint start;          // the day, hour, place, words and flags to start the game at
    bool showState = false;    // the authors' state view shown from the start
    bool showHelp = false;
    bool showVersion = false;
};

// Parses argv. On a bad argument returns false with a one-line message.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out, std::string& error);
const char* usageText();
const char* versionText();

}  // namespace shell
