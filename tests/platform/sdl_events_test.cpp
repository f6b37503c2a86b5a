// Handlers see keys and buttons as of their own event, even when a whole click arrives in one burst.
#include "platform/sdl/sdl_events.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "support/environment_guard.h"

namespace platform {
namespace {

std::vector<std::string>& seen() {
    static std::vector<std::string> lines;
    return lines;
}

void note(const char* what, int vk) {
    seen().push_back(std::string(what) + (sdl_events::downAsOfEvent(vk) ? " down" : " up"));
}

WindowHandlers recordingHandlers() {
    WindowHandlers h;
    h.leftButtonDown = [](int, int) { note("left press", kVkLButton); };
    h.leftButtonUp = [](int, int) { note("left release", kVkLButton); };
    h.rightButtonDown = [](int, int) { note("right press", kVkRButton); };
    h.keyDown = [](int vk) { note("key press", vk); };
    h.keyUp = [](int vk) { note("key release", vk); };
    return h;
}

SDL_Event button(Uint32 type, Uint8 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = 320;
    e.button.y = 400;  // below any menu bar
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return e;
}

TEST(SdlEvents, ABurstOfPressAndReleaseReadsAsPressedAtThePress) {
    // The dummy video driver brings the keyboard's default key map.
    testing_support::EnvironmentGuard driver("SDL_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
    seen().clear();
    // Everything arrives between two frames, as a touchpad tap or xdotool sends it.
    for (const SDL_Event& e :
         {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT),
          button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
          key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), key(SDL_KEYUP, SDL_SCANCODE_RETURN),
          key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER), key(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
          key(SDL_KEYUP, SDL_SCANCODE_RETURN), key(SDL_KEYUP, SDL_SCANCODE_KP_ENTER)}) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    const WindowHandlers h = recordingHandlers();
    SDL_Event e;
    while (SDL_PollEvent(&e)) sdl_events::handleEvent(e, h);
    const std::vector<std::string> expected = {
        "left press down", "left release up", "right press down", "key press down",
        "key release up",
        // Both Enter keys are one virtual key: it stays down until the last one is let go.
        "key press down", "key press down", "key release down", "key release up"};
    EXPECT_EQ(seen(), expected);
    EXPECT_FALSE(sdl_events::downAsOfEvent(kVkLButton));
    SDL_VideoQuit();
}

}  // namespace
}  // namespace platform
