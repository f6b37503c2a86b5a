// The story explorer's walk: the game played headless from a new game, every menu item tried
// from a copy of the state, and what the paths reached.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/scripted_input.h"

namespace vmtool::explore {

struct WalkLimits {
    int days = 8;             // days of play from the start day; a path beyond them is cut
    long framesPerStep = 20000;  // frames without a menu or an ending: the path hangs
    double seconds = 0;      // 0: no limit of time; else the walk stops when it has run so long
    long states = 0;         // 0: no limit; else the walk stops after so many distinct states
};

struct WalkStart {
    std::string medium;      // the medium's folder
    std::string scratch;     // a folder of the walk's own: the installation, the saves
    int guide = 0;           // W40 of the new game
};

// The input that takes a new game to a point: its events, one a line of an --input file.
using Input = std::vector<platform::InputEvent>;

struct Ending {
    int code = 0;      // the scene's EXIT code
    int w47 = 0;       // the ending's number
    Input input;       // the shortest of the ways the walk took there
    long frame = 0;    // the frame it starts at on that way
};

struct Problem {
    enum Kind { Error, Fatal, Hang } kind = Error;
    std::string message;
    Input input;
    long frame = 0;
};

struct WalkResult {
    std::map<std::pair<int, int>, Ending> endings;  // by code and W47
    std::vector<Problem> problems;                  // the first of each message
    std::set<std::string> scenes;                   // script members loaded on any path
    long states = 0;          // menus met
    long distinct = 0;        // of those, states met for the first time (walked once each)
    long loops = 0;           // menus that came back, on their path, to a state it had passed
    long cutByDays = 0;       // paths that went beyond the days allowed
    long cutAtSystem = 0;     // paths that opened the save, load or options screens
    long cutByTime = 0;       // paths left when the time or the states allowed ran out
    long frames = 0;          // frames played, all paths together
    double seconds = 0;
};

// Plays every path of one guide's new game. Runs the whole game in this process: nothing
// else may use the engine meanwhile.
WalkResult walk(const WalkStart& start, const WalkLimits& limits);

// The lines of an --input file for the input.
std::string inputScript(const Input& input);

}  // namespace vmtool::explore
