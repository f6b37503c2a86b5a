// Opens and closes controllers as they come and go, and reads their buttons, sticks and
// triggers as presses of the game's buttons.
#include "platform/sdl/game_pad.h"

#include <map>

#include "platform/action_input.h"
#include "platform/platform.h"

namespace platform::game_pad {
namespace {

// A stick or trigger counts as pressed past half its travel and let go under a quarter, so
// that a thumb resting near the middle does not press and release over and over.
constexpr int kPressAt = 16384;
constexpr int kReleaseAt = 8192;

// State shared by the functions below. The map owns its controllers: each entry is one successful
// open, closed on unplugging or in stop. Its key is the joystick instance id, which stays the same
// while the device is connected.
struct PadState {
    bool started = false;
    bool pointerHidden = false;
    std::map<SDL_JoystickID, SDL_GameController*> open;
    // Per axis: -1, 0 or 1 as last read past its thresholds.
    std::map<int, int> axisSide;
};

PadState& pad() {
    static PadState instance;
    return instance;
}

// Returns false for a button with no counterpart here and then leaves button unset, so callers
// must check the result first.
bool buttonOf(int sdlButton, PadButton& button) {
    static const std::pair<int, PadButton> kButtons[] = {
        {SDL_CONTROLLER_BUTTON_A, PadButton::A},
        {SDL_CONTROLLER_BUTTON_B, PadButton::B},
        {SDL_CONTROLLER_BUTTON_X, PadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    };
    for (const auto& [sdl, ours] : kButtons)
        if (sdl == sdlButton) {
            button = ours;
            return true;
        }
    return false;
}

// From rest, a reading of 10000 stays 0; after 17000 has given 1, the same 10000 stays 1 until the
// value drops below 8192. A jump straight to the far side changes sides without passing through 0.
int sideOf(int value, int before) {
    if (value >= kPressAt) return 1;
    if (value <= -kPressAt) return -1;
    if (value > -kReleaseAt && value < kReleaseAt) return 0;
    return before;  // between the thresholds the axis keeps its side
}

// The button each side of an axis presses (the triggers have one side).
bool sideButton(int axis, int side, PadButton& button, int& source) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            button = side < 0 ? PadButton::Left : PadButton::Right;
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            button = side < 0 ? PadButton::Up : PadButton::Down;
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // A trigger has no negative side, so no press is made for one.
            if (side < 0) return false;
            source = action_input::padSource(button = PadButton::LeftTrigger);
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            if (side < 0) return false;
            source = action_input::padSource(button = PadButton::RightTrigger);
            return true;
        default:
            return false;
    }
    // A stick direction shares its PadButton with the directional pad but takes its source from
    // stickSource instead of padSource.
    source = action_input::stickSource(button);
    return true;
}

}  // namespace

std::string mappingFile() {
    const std::string config = userFolder(UserFolder::Config);
    return config.empty() ? config
                          : joinPath(joinPath(config, "velmoranth"), "gamecontrollerdb.txt");
}

// Calling it again after a success does nothing. After a failure started stays false, so a later
// call tries again.
bool start() {
    auto& p = pad();
    if (p.started) return true;
    // SDL reads SDL_GAMECONTROLLERCONFIG itself as its controller layer starts.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        trace("controllers: %s; none can be used", SDL_GetError());
        return false;
    }
    p.started = true;
    const std::string file = mappingFile();
    // The mapping file is optional, and one that cannot be read is only traced: controllers SDL
    // already knows still work.
    if (!file.empty() && fileStamp(file)) {
        const int added = SDL_GameControllerAddMappingsFromFile(file.c_str());
        if (added < 0)
            trace("controllers: %s: %s", file.c_str(), SDL_GetError());
        else
            trace("controllers: %d mappings from %s", added, file.c_str());
    }
    return true;
}

void stop() {
    auto& p = pad();
    // The handles must be closed while the subsystem that owns them is still running.
    for (auto& [id, controller] : p.open) SDL_GameControllerClose(controller);
    if (p.started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    p = PadState{};
}

bool plugEvent(const SDL_Event& e) {
    auto& p = pad();
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        // In an added event, which is a device index, good only for opening; the instance id has
        // to be asked of the opened controller. In a removed event, which is already the instance
        // id.
        if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
            const SDL_JoystickID id =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (p.open.count(id)) {
                SDL_GameControllerClose(controller);  // SDL counts opens; one is ours already
            } else {
                p.open[id] = controller;
                const char* name = SDL_GameControllerName(controller);
                trace("controller plugged in: %s", name ? name : "(no name)");
            }
        }
        return true;
    }
    if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        const auto found = p.open.find(e.cdevice.which);
        if (found != p.open.end()) {
            SDL_GameControllerClose(found->second);
            p.open.erase(found);
            // Forgets the sides of this controller's axes. Keys are id * 8 + axis, so id 2 with
            // axis 5 gives 21, and 21 / 8 gives back 2.
            std::erase_if(p.axisSide,
                          [&](const auto& side) { return side.first / 8 == e.cdevice.which; });
            trace("controller unplugged");
        }
        return true;
    }
    return false;
}

// Turns one event into at most two presses and returns how many were filled in. Axis events change
// the stored side, so each event should be passed here once, even when its presses are then
// ignored.
int pressesOf(const SDL_Event& e, PadPress (&presses)[2]) {
    if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
        PadButton button;
        if (!buttonOf(e.cbutton.button, button)) return 0;
        presses[0] = {button, e.type == SDL_CONTROLLERBUTTONDOWN, action_input::padSource(button)};
        return 1;
    }
    if (e.type != SDL_CONTROLLERAXISMOTION) return 0;
    auto& p = pad();
    const int key = e.caxis.which * 8 + e.caxis.axis;
    // An axis not seen before gets an entry of 0, that is, at rest.
    const int before = p.axisSide[key];
    const int now = sideOf(e.caxis.value, before);
    // Motion that stays on the same side makes no press, so a held stick does not repeat.
    if (now == before) return 0;
    p.axisSide[key] = now;
    int count = 0;
    PadButton button;
    int source = 0;
    // The old side is let go before the new one is pressed. A left stick thrown from -20000 to
    // 20000 gives Left up, then Right down, which is why presses has room for two.
    if (before != 0 && sideButton(e.caxis.axis, before, button, source))
        presses[count++] = {button, false, source};
    if (now != 0 && sideButton(e.caxis.axis, now, button, source))
        presses[count++] = {button, true, source};
    return count;
}

void hidePointer() {
    auto& p = pad();
    // The flag limits the SDL call to real changes, so this can be called on every press.
    if (p.pointerHidden) return;
    p.pointerHidden = true;
    SDL_ShowCursor(SDL_DISABLE);
}

void showPointer() {
    auto& p = pad();
    if (!p.pointerHidden) return;
    p.pointerHidden = false;
    SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace platform::game_pad
