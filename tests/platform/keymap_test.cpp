// Virtual-key codes of SDL keys and the "still down" lookup in a keyboard state.
#include "platform/sdl/keymap.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(Keymap, KeysMapToTheirVirtualKeyCodes) {
    const struct {
        SDL_Keycode key;
        int vk;
    } cases[] = {
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_0, '0'},
        {SDLK_7, '7'},
        {SDLK_RETURN, kVkReturn},
        {SDLK_KP_ENTER, kVkReturn},
        {SDLK_LEFT, kVkLeft},
        {SDLK_UP, kVkUp},
        {SDLK_RIGHT, kVkRight},
        {SDLK_DOWN, kVkDown},
        {SDLK_KP_0, kVkNumpad0},
        {SDLK_KP_1, 0x61},
        {SDLK_KP_9, 0x69},
        {SDLK_BACKSPACE, kVkBack},
        {SDLK_ESCAPE, kVkEscape},
        {SDLK_SPACE, 0x20},
        {SDLK_F1, 0x70},
        {SDLK_F12, 0x7B},
        {SDLK_LSHIFT, 0x10},
        {SDLK_RCTRL, 0x11},
        {SDLK_COMMA, 0xBC},
        {SDLK_APPLICATION, 0},
        {SDLK_UNKNOWN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(virtualKeyFor(c.key), c.vk) << SDL_GetKeyName(c.key);
}

class KeyStateTest : public ::testing::Test {
protected:
    // The scancode-to-key table exists once the video subsystem has started.
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    std::vector<Uint8> keys = std::vector<Uint8>(SDL_NUM_SCANCODES, 0);
};

TEST_F(KeyStateTest, AnyKeyOfAVirtualKeyCountsAsDown) {
    EXPECT_FALSE(virtualKeyDown(kVkReturn, keys.data(), SDL_NUM_SCANCODES));
    keys[SDL_SCANCODE_KP_ENTER] = 1;
    EXPECT_TRUE(virtualKeyDown(kVkReturn, keys.data(), SDL_NUM_SCANCODES));
    EXPECT_FALSE(virtualKeyDown(kVkNumpad0, keys.data(), SDL_NUM_SCANCODES));
    keys[SDL_SCANCODE_KP_0] = 1;
    keys[SDL_SCANCODE_B] = 1;
    EXPECT_TRUE(virtualKeyDown(kVkNumpad0, keys.data(), SDL_NUM_SCANCODES));
    EXPECT_TRUE(virtualKeyDown('B', keys.data(), SDL_NUM_SCANCODES));
    EXPECT_FALSE(virtualKeyDown('A', keys.data(), SDL_NUM_SCANCODES));
    // A key the game never sees is never "down", whatever unmapped keys are held.
    keys[SDL_SCANCODE_APPLICATION] = 1;
    EXPECT_FALSE(virtualKeyDown(0, keys.data(), SDL_NUM_SCANCODES));
    // Only the entries the state array really has are read.
    EXPECT_FALSE(virtualKeyDown('B', keys.data(), SDL_SCANCODE_B));
}

}  // namespace
}  // namespace platform
