// Reads the scripted input of headless runs.
#include "platform/headless/scripted_input.h"

#include "platform/input_bindings.h"
#include "platform/platform.h"
#include "platform/touch_gestures.h"

#include <cctype>
#include <sstream>

namespace platform {

// Returns 0 for an unknown name, which the script parser reports as an error. The listed names
// must be in capitals, while a single letter may be in either case.
int virtualKeyByName(const std::string& name) {
    static const struct {
        const char* name;
        int vk;
    } named[] = {{"RETURN", kVkReturn}, {"LEFT", kVkLeft},       {"RIGHT", kVkRight},
                 {"UP", kVkUp},         {"DOWN", kVkDown},       {"NUMPAD0", kVkNumpad0},
                 {"BACK", kVkBack},     {"ESCAPE", kVkEscape},   {"SPACE", kVkSpace},
                 {"PRIOR", kVkPrior},   {"NEXT", kVkNext},       {"CONTROL", kVkControl},
                 {"F5", kVkF5},         {"F9", kVkF9},           {"F12", kVkF12}};
    for (const auto& n : named)
        if (name == n.name) return n.vk;
    // F1 to F12.
    for (int n = 1; n <= 12; ++n)
        if (name == "F" + std::to_string(n)) return kVkF12 - 12 + n;
    // Letters and digits use their capital ASCII code as virtual key, so "a" and "A" both give 65.
    // The casts are needed because the ctype functions do not accept negative char values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    return 0;
}

// Reads one event per line, a frame number followed by the event and its arguments. Events are
// appended to the list; on the first bad line the result is false, the error names the line
// counted from 1, and the events of earlier lines stay in the list.
bool parseInputScript(const std::string& text, std::vector<InputEvent>& events,
                      std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cut off before parsing, so a line with only a remark counts as blank.
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        // Zeroed, so that fields an event does not use are 0 rather than left over.
        InputEvent e{};
        std::string kind;
        if (!(words >> e.frame)) {
            // Only a blank line is skipped; the carriage return is in the set for scripts with
            // Windows line ends. Any other text without a leading number is an error.
            if (words.eof() && line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a frame number";
            return false;
        }
        if (e.frame < 0 || !(words >> kind)) {
            error = "line " + std::to_string(number) + ": expected FRAME EVENT";
            return false;
        }
        if (kind == "click") {
            e.kind = InputEvent::Click;
        } else if (kind == "rclick") {
            e.kind = InputEvent::RightClick;
        } else if (kind == "key" || kind == "hold" || kind == "release") {
            std::string name;
            // A missing name leaves the string empty, which is then reported as unknown key ''.
            words >> name;
            e.kind = kind == "key" ? InputEvent::Key
                     : kind == "hold" ? InputEvent::Hold
                                      : InputEvent::Release;
            e.key = virtualKeyByName(name);
            if (e.key == 0) {
                error = "line " + std::to_string(number) + ": unknown key '" + name + "'";
                return false;
            }
        } else if (kind == "command") {
            e.kind = InputEvent::Command;
            if (!(words >> e.key) || e.key <= 0) {
                error = "line " + std::to_string(number) + ": command needs a menu command number";
                return false;
            }
        } else if (kind == "wheel") {
            e.kind = InputEvent::Wheel;
            // The sign is kept, so steps can go either way; only 0 is refused.
            if (!(words >> e.key) || e.key == 0) {
                error = "line " + std::to_string(number) + ": wheel needs a non-zero step count";
                return false;
            }
        } else if (kind == "pad" || kind == "padhold" || kind == "padrelease") {
            std::string name;
            words >> name;
            e.kind = kind == "pad" ? InputEvent::Pad
                     : kind == "padhold" ? InputEvent::PadHold
                                         : InputEvent::PadRelease;
            // Scripts leave out the PAD_ prefix that the lookup expects.
            const auto button = padButtonByName("PAD_" + name);
            if (!button) {
                error = "line " + std::to_string(number) + ": unknown controller button '" +
                        name + "'";
                return false;
            }
            e.key = static_cast<int>(*button);
        } else if (kind == "tap" || kind == "tap2" || kind == "longpress") {
            e.kind = InputEvent::Touch;
            // The gesture kind travels in the key field, and touchGesture() casts it back. All
            // three gestures must give coordinates.
            e.key = kind == "tap"    ? touch::Gesture::Tap
                    : kind == "tap2" ? touch::Gesture::TwoFingerTap
                                     : touch::Gesture::LongPress;
            if (!(words >> e.x >> e.y)) {
                error = "line " + std::to_string(number) + ": " + kind + " needs X Y";
                return false;
            }
        } else if (kind == "swipe") {
            e.kind = InputEvent::Touch;
            std::string way;
            words >> way;
            if (way != "up" && way != "down") {
                error = "line " + std::to_string(number) + ": swipe goes up or down";
                return false;
            }
            e.key = way == "up" ? touch::Gesture::SwipeUp : touch::Gesture::SwipeDown;
        } else if (kind == "move") {
            e.kind = InputEvent::Move;
            if (!(words >> e.x >> e.y)) {
                error = "line " + std::to_string(number) + ": move needs X Y";
                return false;
            }
        } else {
            error = "line " + std::to_string(number) + ": unknown event '" + kind + "'";
            return false;
        }
        std::string extra;
        // Leftover words are refused, so "5 click 10 20" fails with unexpected '10' instead of
        // clicking somewhere other than the script seems to say: a click happens at the pointer,
        // which a move sets.
        if (words >> extra) {
            error = "line " + std::to_string(number) + ": unexpected '" + extra + "'";
            return false;
        }
        // Reached only when the whole line was valid, so no half-read event gets into the list.
        events.push_back(e);
    }
    return true;
}

}  // namespace platform
