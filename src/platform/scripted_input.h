// The headless backend's input script: "FRAME EVENT ARGS" lines, one event each.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct InputEvent {
    enum Kind { Click, RightClick, Key, Move, Command } kind;
    long frame;
    int key = 0;  // virtual-key code for Key, command identifier for Command
    int x = 0, y = 0;
};

// Parses an input script. On error returns false with a message naming the line.
bool parseInputScript(const std::string& text, std::vector<InputEvent>& events,
                      std::string& error);
// Virtual-key code for a key name (RETURN, LEFT, ..., a letter or digit); 0 if unknown.
int virtualKeyByName(const std::string& name);

}  // namespace platform
