// Turns the SDL events of the game window into the window messages the game answers,
// and drives the menu bar with the keys and the mouse.
#include "platform/sdl/sdl_events.h"

#include "platform/action_input.h"
#include "platform/sdl/action_events.h"
#include "platform/sdl/game_pad.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/menu_bar.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl_events {

namespace {

using namespace sdl_window;

// A key goes to its first taker: an action binding, the open popup, the Alt shortcuts and last the
// game's own handler.
void keyDown(const SDL_KeyboardEvent& key, const WindowHandlers& h) {
    auto& bar = menu_bar::model();
    const int vk = virtualKeyFor(key.keysym.sym);
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    // Virtual codes of letters and digits equal their ASCII codes, so a vk that passes this test
    // survives the cast to char for altKey unchanged.
    const bool letter = (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9');
    // Bindings are asked before the popup, so a bound key can be consumed even while a menu is
    // open. Combinations with Alt skip them.
    if (!alt && action_events::boundKey(vk, true, key.repeat != 0, h)) return;
    // A negative open means no popup. While one is open every remaining key ends here, so Alt+F4
    // goes to popupKey and not to the close below.
    if (bar.open >= 0) {
        applyMenu(alt && letter ? menu::altKey(bar, static_cast<char>(vk))
                                : menu::popupKey(bar, vk));
        return;
    }
    if (alt) {
        // Keys with Alt held are system keys: they drive the menu and never reach the game.
        if (key.keysym.sym == SDLK_F4) closeMainWindow();
        if (ss().barShown && letter) applyMenu(menu::altKey(bar, static_cast<char>(vk)));
        return;
    }
    // A vk of 0 means the key has no virtual code. Handlers may be unset, as in the empty
    // WindowHandlers a modal box passes, hence the test before each call.
    if (vk != 0 && h.keyDown) h.keyDown(vk);
}

void keyUp(const SDL_KeyboardEvent& key, const WindowHandlers& h) {
    const int vk = virtualKeyFor(key.keysym.sym);
    // The popup is not consulted for releases, so h.keyUp can be called for a key whose press went
    // to the menu.
    if (vk == 0 || (key.keysym.mod & KMOD_ALT) != 0 || action_events::boundKey(vk, false, false, h))
        return;
    if (h.keyUp) h.keyUp(vk);
}

// With the touch comfort on, fingers speak through their gestures, not as a pointer too.
bool fromTouch(Uint32 which) {
    // SDL marks the mouse events it makes from touches with this id. With the touch binding off
    // they pass, and a tap works as a click.
    return which == SDL_TOUCH_MOUSEID && action_input::bindings().touch;
}

void mouseButton(const SDL_MouseButtonEvent& b, bool down, const WindowHandlers& h) {
    if (fromTouch(b.which)) return;
    auto& bar = menu_bar::model();
    // An open popup takes clicks anywhere in the window; a closed one leaves the menu only those
    // on the visible bar.
    if (bar.open >= 0 || (ss().barShown && b.y < barTop())) {
        if (b.button != SDL_BUTTON_LEFT) {
            if (down && bar.open >= 0) {
                menu::close(bar);
                // The popup closes with command 0, so applyMenu repaints but posts nothing.
                applyMenu({true, true, 0});
            }
            return;
        }
        applyMenu(down ? menu::mouseDown(bar, b.x, b.y) : menu::mouseUp(bar, b.x, b.y));
        return;
    }
    int x = 0, y = 0;
    geometry::toPicture(pictureRect(), b.x, b.y, x, y);
    if (b.button == SDL_BUTTON_LEFT) {
        if (down && h.leftButtonDown) h.leftButtonDown(x, y);
        if (!down && h.leftButtonUp) h.leftButtonUp(x, y);
    } else if (b.button == SDL_BUTTON_RIGHT && down && h.rightButtonDown) {
        h.rightButtonDown(x, y);
    }
}

void mouseMotion(const SDL_MouseMotionEvent& m, const WindowHandlers& h) {
    if (fromTouch(m.which)) return;
    game_pad::showPointer();
    auto& bar = menu_bar::model();
    if (bar.open >= 0) {
        applyMenu(menu::mouseMove(bar, m.x, m.y));
        return;
    }
    // barTop() is 0 while the bar is hidden, so then no strip at the top is held back from the
    // game.
    if (m.y < barTop() || !h.mouseMove) return;
    int x = 0, y = 0;
    geometry::toPicture(pictureRect(), m.x, m.y, x, y);
    h.mouseMove(x, y);
}

void mouseWheel(const SDL_MouseWheelEvent& w, const WindowHandlers& h) {
    if (fromTouch(w.which)) return;
    if (menu_bar::model().open >= 0 || !h.mouseWheel) return;
    // A flipped wheel reports reversed signs: y = -1 becomes 1 here. Purely horizontal scrolling
    // gives 0 and is dropped.
    const int steps = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
    if (steps != 0) h.mouseWheel(steps);
}

}  // namespace

void applyMenu(const menu::Outcome& outcome) {
    if (!outcome.changed) return;
    redraw();
    // Once the popup is gone, the picture it covered is also marked for the next paint step.
    if (menu_bar::model().open < 0) invalidate();
    if (outcome.command != 0) {
        trace("menu command %d", outcome.command);
        postMessage({PostedMessage::Command, outcome.command});
    }
}

void trackState(const SDL_Event& e) {
    auto& s = ss();
    // The scancode indexes keysDown, so it is checked against the array's range first.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.scancode >= 0 &&
        e.key.keysym.scancode < SDL_NUM_SCANCODES)
        s.keysDown[e.key.keysym.scancode] = e.type == SDL_KEYDOWN ? 1 : 0;
    // SDL_BUTTON(n) is 1 << (n - 1): the right button, 3, sets bit value 4.
    if (e.type == SDL_MOUSEBUTTONDOWN) s.buttonsDown |= SDL_BUTTON(e.button.button);
    if (e.type == SDL_MOUSEBUTTONUP) s.buttonsDown &= ~SDL_BUTTON(e.button.button);
}

bool downAsOfEvent(int vk) {
    const auto& s = ss();
    // Asked first, so a key held through an action counts as down even when keysDown has no press
    // for it.
    if (action_input::held(vk)) return true;
    if (vk == kVkLButton) return (s.buttonsDown & SDL_BUTTON_LMASK) != 0;
    if (vk == kVkRButton) return (s.buttonsDown & SDL_BUTTON_RMASK) != 0;
    return virtualKeyDown(vk, s.keysDown.data(), static_cast<int>(s.keysDown.size()));
}

void handleEvent(const SDL_Event& e, const WindowHandlers& h) {
    // This precedes dispatch so that a handler calling downAsOfEvent already sees this event's
    // press or release.
    trackState(e);
    switch (e.type) {
        case SDL_QUIT:
            closeMainWindow();
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                redraw();
                invalidate();
            }
            return;
        case SDL_KEYDOWN:
            keyDown(e.key, h);
            return;
        case SDL_KEYUP:
            keyUp(e.key, h);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouseButton(e.button, e.type == SDL_MOUSEBUTTONDOWN, h);
            return;
        case SDL_MOUSEMOTION:
            mouseMotion(e.motion, h);
            return;
        case SDL_MOUSEWHEEL:
            mouseWheel(e.wheel, h);
            return;
        default:
            if (action_events::handleEvent(e, h)) return;
            break;
    }
    // The event type is obtained at run time, so it cannot be a case label; 0 means there is none
    // to match. Only an end that naturalMusicEnd accepts is reported as successful.
    const uint32_t musicEnd = sdl_audio::musicEndEventType();
    if (musicEnd != 0 && e.type == musicEnd && sdl_audio::naturalMusicEnd(e.user))
        postMessage({PostedMessage::MusicNotify, kMciNotifySuccessful});
}

}  // namespace platform::sdl_events
