// The headless backend's input script: "FRAME EVENT ARGS" lines, one event each.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct InputEvent {
    // Key is pressed and released on the next frame; Hold presses a key until its Release.
    // Pad presses a controller button and releases it on the next frame, PadHold and
    // PadRelease as Hold and Release; Touch is a whole gesture at once.
    enum Kind {
        Click,
        RightClick,
        Key,
        Move,
        Command,
        Wheel,
        Hold,
        Release,
        Pad,
        PadHold,
        PadRelease,
        Touch
    } kind;
    long frame;
    int key = 0;  // virtual-key code for Key, Hold and Release; command identifier for Command;
                  // wheel steps (up > 0) for Wheel; the button (PadButton) for the Pad kinds;
                  // the gesture (touch::Gesture::Kind) for Touch
    int x = 0, y = 0;
};

// Parses an input script. On error returns false with a message naming the line.
bool parseInputScript(const std::string& text, std::vector<InputEvent>& events,
                      std::string& error);
// Virtual-key code for a key name (RETURN, LEFT, SPACE, F12, ..., a letter or digit); 0 if
// unknown.
int virtualKeyByName(const std::string& name);

}  // namespace platform
