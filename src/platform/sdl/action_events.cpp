// Controllers and fingers in the real window, each through the same handlers a click, a key
// or the wheel reaches.
#include "platform/sdl/action_events.h"

#include "platform/action_input.h"
#include "platform/sdl/game_pad.h"
#include "platform/sdl/menu_bar.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"
#include "platform/touch_gestures.h"

namespace platform::action_events {
namespace {

using namespace sdl_window;

touch::GestureState& gestures() {
    static touch::GestureState instance;
    return instance;
}

// An action while the bar is open: the menu's own keys; the menu action closes it.
void actionInMenu(Action action) {
    auto& bar = menu_bar::model();
    if (action == Action::MenuBar) {
        menu::close(bar);
        sdl_events::applyMenu({true, true, 0});
        return;
    }
    if (const int vk = action_input::menuKeyFor(action))
        sdl_events::applyMenu(menu::popupKey(bar, vk));
}

// A button's or a bound key's action: the open bar's own key, the bar opened, or the input it
// stands for, held for as long as its source is.
void pressAction(int source, Action action, const WindowHandlers& h, int x, int y) {
    if (menu_bar::model().open >= 0)
        actionInMenu(action);
    else if (action == Action::MenuBar)
        openMenuBar(h);
    else
        action_input::begin(source, action, h, x, y);
}

void padPress(const game_pad::PadPress& press, const WindowHandlers& h) {
    int x = 0, y = 0;
    pointerOnPicture(x, y);
    if (!press.down) {
        action_input::end(press.source, h, x, y);
        return;
    }
    game_pad::hidePointer();
    const Action action = action_input::bindings().pad[static_cast<size_t>(press.button)];
    pressAction(press.source, action, h, x, y);
}

void gesture(const touch::Gesture& g, const WindowHandlers& h) {
    if (g.kind == touch::Gesture::None) return;
    int w = 0, hgt = 0;
    SDL_GetWindowSize(ss().window, &w, &hgt);
    const int wx = static_cast<int>(g.x * static_cast<float>(w));
    const int wy = static_cast<int>(g.y * static_cast<float>(hgt));
    auto& bar = menu_bar::model();
    // Full screen may hide the bar, which a finger has no Escape to bring back: a tap in the
    // strip where the bar shows brings it back and opens it, as a controller's Start does.
    if (!ss().barShown && g.kind == touch::Gesture::Tap && wy < menu::barHeight(bar)) {
        openMenuBar(h);
        return;
    }
    if (bar.open >= 0 || (ss().barShown && wy < barTop())) {
        // On the bar a tap is the click it stands for; any other gesture closes the popup.
        if (g.kind == touch::Gesture::Tap) {
            sdl_events::applyMenu(menu::mouseDown(bar, wx, wy));
            sdl_events::applyMenu(menu::mouseUp(bar, wx, wy));
        } else if (bar.open >= 0) {
            actionInMenu(Action::MenuBar);
        }
        return;
    }
    int x = 0, y = 0;
    geometry::toPicture(pictureRect(), wx, wy, x, y);
    if (g.kind == touch::Gesture::Tap) {
        action_input::tap(h, x, y);
        return;
    }
    action_input::pressAndRelease(action_input::kTouchSource, action_input::gestureAction(g.kind),
                                  h, x, y);
}

bool fingerEvent(const SDL_Event& e, const WindowHandlers& h) {
    const auto& f = e.tfinger;
    auto& g = gestures();
    switch (e.type) {
        case SDL_FINGERDOWN:
            gesture(touch::fingerDown(g, f.fingerId, f.x, f.y, f.timestamp), h);
            return true;
        case SDL_FINGERMOTION:
            gesture(touch::fingerMotion(g, f.fingerId, f.x, f.y), h);
            return true;
        case SDL_FINGERUP:
            gesture(touch::fingerUp(g, f.fingerId, f.x, f.y, f.timestamp), h);
            return true;
        default:
            return false;
    }
}

}  // namespace

void pointerOnPicture(int& x, int& y) {
    int wx = 0, wy = 0;
    SDL_GetMouseState(&wx, &wy);
    geometry::toPicture(pictureRect(), wx, wy, x, y);
}

void openMenuBar(const WindowHandlers& h) {
    auto& bar = menu_bar::model();
    if (!ss().barShown && h.keyDown) {
        h.keyDown(kVkEscape);
        if (h.keyUp) h.keyUp(kVkEscape);
    }
    if (!ss().barShown || bar.popups.empty() || bar.open >= 0) return;
    bar.open = 0;
    bar.hot = 0;
    bar.tracking = false;
    sdl_events::applyMenu({true, true, 0});
}

bool handleEvent(const SDL_Event& e, const WindowHandlers& h) {
    if (game_pad::plugEvent(e)) {
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            int x = 0, y = 0;
            pointerOnPicture(x, y);
            action_input::endPadSources(h, x, y);
        }
        return true;
    }
    game_pad::PadPress presses[2];
    if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP ||
        e.type == SDL_CONTROLLERAXISMOTION) {
        const int count = game_pad::pressesOf(e, presses);
        if (action_input::bindings().controller)
            for (int i = 0; i < count; ++i) padPress(presses[i], h);
        return true;
    }
    if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP)
        return !action_input::bindings().touch || fingerEvent(e, h);
    return false;
}

void tick(const WindowHandlers& h) {
    if (action_input::bindings().touch) gesture(touch::heldLong(gestures(), SDL_GetTicks()), h);
    action_input::afterInput(h);
}

bool boxEvent(dialog::Box& box, const SDL_Event& e) {
    game_pad::PadPress presses[2];
    const int count = game_pad::pressesOf(e, presses);
    if (!action_input::bindings().controller) return false;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (!presses[i].down) continue;
        game_pad::hidePointer();
        const Action action = action_input::bindings().pad[static_cast<size_t>(presses[i].button)];
        if (const int vk = action_input::menuKeyFor(action)) changed |= dialog::keyDown(box, vk);
    }
    return changed;
}

bool boundKey(int vk, bool down, bool repeat, const WindowHandlers& h) {
    const Action action = keyAction(action_input::bindings(), vk);
    int x = 0, y = 0;
    pointerOnPicture(x, y);
    if (!down) return action_input::end(vk, h, x, y) || action != Action::None;
    if (action == Action::None) return false;
    if (repeat) return true;
    pressAction(vk, action, h, x, y);
    return true;
}

}  // namespace platform::action_events
