// The actions' deliveries and what each pressed source holds down.
#include "platform/action_input.h"

#include <array>
#include <map>
#include <vector>

namespace platform::action_input {
namespace {

// Turns actions begun and ended by numbered sources into mouse, wheel and key handler calls. begin
// stores the action under its source and end looks it up there, so a release matches its press
// even if the bindings changed in between. Each press also raises a per-key count that held reads.
// A touch tap takes a longer path: tap moves the pointer at once, and afterInput delivers the
// click on a later pass.
constexpr int kVkAuto = 'A', kVkHide = 'H', kVkBacklog = 'L';

struct ActionInputState {
    InputBindings bindings;
    std::map<int, Action> pressed;  // source -> the action its press began
    // Counts rather than flags, because two sources may press the same key: the count goes to 2,
    // the first release leaves 1, and the key still reads as held.
    std::array<int, 256> held{};    // virtual key -> presses holding it down
    int tapPasses = 0;              // passes until a tap's click; 0: no tap waits
    int tapX = 0, tapY = 0;
};

ActionInputState& state() {
    static ActionInputState instance;
    return instance;
}

// The key an action presses; 0 for the ones that click, turn the wheel or open the bar.
int keyFor(Action action) {
    switch (action) {
        case Action::Up:
            return kVkUp;
        case Action::Down:
            return kVkDown;
        case Action::Left:
            return kVkLeft;
        case Action::Right:
            return kVkRight;
        case Action::Hide:
            return kVkHide;
        case Action::Auto:
            return kVkAuto;
        case Action::Skip:
            return kVkControl;
        case Action::Backlog:
            return kVkBacklog;
        case Action::Screenshot:
            return kVkF12;
        default:
            return 0;
    }
}

void hold(int vk, int by) {
    // Key 0, which keyFor returns for actions without a key, is ignored here, as is anything
    // outside the table.
    if (vk > 0 && vk < 256) state().held[static_cast<size_t>(vk)] += by;
}

}  // namespace

const InputBindings& bindings() { return state().bindings; }

void setBindings(const InputBindings& bindings) { state().bindings = bindings; }

// Replaces just these two fields; the rest of the bindings stay as they were.
void setSwitches(bool controller, bool touch) {
    state().bindings.controller = controller;
    state().bindings.touch = touch;
}

// Returns false, with no handler called, for None, for MenuBar and for a source that is already
// down. Refusing the repeat keeps one press from being counted twice, since end lowers the count
// once.
bool begin(int source, Action action, const WindowHandlers& h, int x, int y) {
    auto& s = state();
    if (action == Action::None || action == Action::MenuBar || s.pressed.count(source))
        return false;
    s.pressed[source] = action;
    switch (action) {
        case Action::Confirm:
            // The count is raised before the handler runs, so a handler that asks held already
            // sees the button down. The key case below keeps the same order.
            hold(kVkLButton, 1);
            if (h.leftButtonDown) h.leftButtonDown(x, y);
            break;
        case Action::Cancel:
            hold(kVkRButton, 1);
            if (h.rightButtonDown) h.rightButtonDown(x, y);
            break;
        case Action::StepBack:
        case Action::StepForward:
            // A wheel step is complete at the press: nothing is held, and end merely forgets the
            // source.
            if (h.mouseWheel) h.mouseWheel(action == Action::StepBack ? 1 : -1);
            break;
        default:
            hold(keyFor(action), 1);
            if (h.keyDown) h.keyDown(keyFor(action));
            break;
    }
    return true;
}

bool end(int source, const WindowHandlers& h, int x, int y) {
    auto& s = state();
    const auto found = s.pressed.find(source);
    if (found == s.pressed.end()) return false;
    // Copied out before the erase, which invalidates the iterator.
    const Action action = found->second;
    s.pressed.erase(found);
    switch (action) {
        case Action::Confirm:
            hold(kVkLButton, -1);
            if (h.leftButtonUp) h.leftButtonUp(x, y);
            break;
        case Action::Cancel:
            // Only the count changes; no handler is called for the right button's release.
            hold(kVkRButton, -1);
            break;
        case Action::StepBack:
        case Action::StepForward:
            break;
        default:
            hold(keyFor(action), -1);
            if (h.keyUp) h.keyUp(keyFor(action));
            break;
    }
    return true;
}

void endPadSources(const WindowHandlers& h, int x, int y) {
    // The sources are collected first because end erases from pressed, which would break a loop
    // running over that map.
    std::vector<int> pad;
    for (const auto& [source, action] : state().pressed)
        if (source >= padSource(PadButton::A) && source < kTouchSource) pad.push_back(source);
    for (int source : pad) end(source, h, x, y);
}

// Both halves go out within one call, so the key reads as held only to the handlers called in
// between.
void pressAndRelease(int source, Action action, const WindowHandlers& h, int x, int y) {
    begin(source, action, h, x, y);
    end(source, h, x, y);
}

void tap(const WindowHandlers& h, int x, int y) {
    auto& s = state();
    if (h.mouseMove) h.mouseMove(x, y);
    // The first afterInput lowers this to 1 and returns, the second reaches 0 and clicks, so a
    // full pass lies between the pointer move and the click. A new tap before then overwrites the
    // position and restarts the count, leaving one click.
    s.tapPasses = 2;
    s.tapX = x;
    s.tapY = y;
}

void afterInput(const WindowHandlers& h) {
    auto& s = state();
    // Zero is tested before the decrement, so the counter never goes negative while no tap waits.
    if (s.tapPasses == 0 || --s.tapPasses > 0) return;
    pressAndRelease(kTouchSource, Action::Confirm, h, s.tapX, s.tapY);
}

Action gestureAction(touch::Gesture::Kind kind) {
    switch (kind) {
        case touch::Gesture::Tap:
            return Action::Confirm;
        case touch::Gesture::TwoFingerTap:
            return Action::Cancel;
        case touch::Gesture::SwipeDown:
            return Action::StepBack;
        case touch::Gesture::SwipeUp:
            return Action::Backlog;
        case touch::Gesture::LongPress:
            return Action::Hide;
        default:
            return Action::None;
    }
}

bool held(int vk) { return vk > 0 && vk < 256 && state().held[static_cast<size_t>(vk)] > 0; }

// Differs from keyFor in that Confirm and Cancel become the Return and Escape keys instead of
// mouse buttons; actions without a menu key give 0.
int menuKeyFor(Action action) {
    switch (action) {
        case Action::Confirm:
            return kVkReturn;
        case Action::Cancel:
            return kVkEscape;
        case Action::Up:
            return kVkUp;
        case Action::Down:
            return kVkDown;
        case Action::Left:
            return kVkLeft;
        case Action::Right:
            return kVkRight;
        default:
            return 0;
    }
}

// Drops the presses without calling release handlers, and keeps the bindings. Because pressed is
// emptied along with the counts, a late end for an old source returns false and cannot push a
// count below zero.
void reset() {
    auto& s = state();
    s.pressed.clear();
    s.held.fill(0);
    s.tapPasses = 0;
}

}  // namespace platform::action_input
