// A virtual controller and fingers pushed through SDL drive the real window as its clicks,
// keys and wheel steps, its menu bar and its boxes; controllers come and go while it runs.
#include "platform/sdl/game_pad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/action_events.h"
#include "platform/sdl/menu_bar.h"
#include "platform/sdl/sdl_dialogs.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"
#include "platform/touch_gestures.h"
#include "support/environment_guard.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

using testing_support::EnvironmentGuard;

constexpr int kOpen = 101, kQuit = 102, kAbout = 103;

std::vector<std::string>& seen() {
    static std::vector<std::string> lines;
    return lines;
}

void note(const std::string& what, int vk) {
    seen().push_back(what + (sdl_events::downAsOfEvent(vk) ? " down" : " up"));
}

WindowHandlers recordingHandlers() {
    WindowHandlers h;
    h.leftButtonDown = [](int, int) { note("left", kVkLButton); };
    h.leftButtonUp = [](int, int) { note("left release", kVkLButton); };
    h.rightButtonDown = [](int, int) { note("right", kVkRButton); };
    h.keyDown = [](int vk) { note("key " + std::to_string(vk), vk); };
    h.keyUp = [](int vk) { note("key release " + std::to_string(vk), vk); };
    h.mouseMove = [](int x, int y) {
        seen().push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    h.mouseWheel = [](int steps) { seen().push_back("wheel " + std::to_string(steps)); };
    h.command = [](int id) { seen().push_back("command " + std::to_string(id)); };
    return h;
}

using Lines = std::vector<std::string>;

// The real backend in a window of SDL's dummy video driver, with a small menu.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        // The dummy driver's window never has the focus SDL wants before it reports buttons.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        selectBackend(false);
        setWindowResources({"pad",
                            "pad",
                            "about",
                            {{"&File", {{"&Open", kOpen, false}, {"&Quit", kQuit, false}}},
                             {"&Help", {{"&About", kAbout, false}}}}});
        setInputBindings(InputBindings{});
        Options options;
        options.scale = 1;
        ASSERT_EQ(startup(options), "");
        drain();
        seen().clear();
    }
    void TearDown() override {
        if (joystick) SDL_JoystickClose(joystick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        shutdown();
        setInputBindings(InputBindings{});
        resetMessageQueue();
        std::filesystem::remove_all(folder);
    }
    // Handles every waiting event as the message loop does, then the posted commands.
    void drain() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) sdl_events::handleEvent(e, handlers);
        dispatchPostedMessages(handlers);
    }
    void plugIn() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        drain();
    }
    void unplug() {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        SDL_JoystickDetachVirtual(index);
        index = -1;
        drain();
    }
    void setButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        SDL_JoystickUpdate();
    }
    void press(SDL_GameControllerButton button) {
        setButton(button, true);
        drain();
        setButton(button, false);
        drain();
    }
    void tilt(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        SDL_JoystickUpdate();
        drain();
    }
    // One pass of the message loop's input.
    void pass() {
        drain();
        action_events::tick(handlers);
    }
    Lines take() {
        Lines lines = seen();
        seen().clear();
        return lines;
    }
    const WindowHandlers handlers = recordingHandlers();
    std::string folder = testing_support::makeScratchFolder("vm_pad");
    EnvironmentGuard driver{"SDL_VIDEODRIVER"}, audio{"SDL_AUDIODRIVER"}, config{"XDG_CONFIG_HOME"},
        background{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS"};
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(SdlInputTest, TheControllersButtonsAreTheClickKeysAndWheelOfTheirActions) {
    plugIn();
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(take(), (Lines{"left down", "left release up"}));
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(take(), (Lines{"right down"}));
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(take(),
              (Lines{"key 40 down", "key release 40 up", "key 38 down", "key release 38 up"}));
    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(take(), (Lines{"wheel 1", "wheel -1"}));
    press(SDL_CONTROLLER_BUTTON_Y);
    press(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(take(),
              (Lines{"key 65 down", "key release 65 up", "key 72 down", "key release 72 up"}));
    // A trigger skips while it is held past half its travel; the stick is the D-pad. (The
    // controller layer maps a trigger's whole joystick range to its own 0 to 32767.)
    tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_TRUE(keyStillDown(kVkControl));
    tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -16000);  // between the thresholds: still held
    EXPECT_TRUE(keyStillDown(kVkControl));
    tilt(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    EXPECT_FALSE(keyStillDown(kVkControl));
    tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(take(), (Lines{"key 17 down", "key release 17 up", "key 40 down", "key release 40 up",
                             "key 38 down", "key release 38 up"}));
}

TEST_F(SdlInputTest, TheFirstButtonHidesThePointerAndAMouseMoveBringsItBack) {
    plugIn();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 200;
    SDL_PushEvent(&move);
    drain();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(SdlInputTest, ControllersPluggedInAndOutWhileTheGameRuns) {
    plugIn();
    unplug();
    press(SDL_CONTROLLER_BUTTON_A);  // nothing to press it on
    EXPECT_EQ(take(), Lines{});
    plugIn();
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(take(), (Lines{"left down", "left release up"}));
    // Unplugged with the trigger held, the skip does not stay held.
    tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    EXPECT_TRUE(keyStillDown(kVkControl));
    unplug();
    EXPECT_FALSE(keyStillDown(kVkControl));
}

TEST_F(SdlInputTest, StartOpensTheMenuBarWhichTheDpadAndTheButtonsDrive) {
    plugIn();
    auto& bar = menu_bar::model();
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(bar.open, 0);
    EXPECT_EQ(bar.hot, 0);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(bar.hot, 1);
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(bar.open, 1);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(bar.open, -1);
    press(SDL_CONTROLLER_BUTTON_START);
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(bar.open, -1);
    // The game saw none of it but the command.
    EXPECT_EQ(take(), (Lines{"command 102"}));
}

Uint32 closeTheWindow(Uint32 interval, void*) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return interval;
}

TEST_F(SdlInputTest, TheControllerAnswersTheMessageBoxAndTheAboutBox) {
    plugIn();
    // Should the box not take the button, the window's close box ends it (and the test fails).
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    const SDL_TimerID guard = SDL_AddTimer(3000, closeTheWindow, nullptr);
    setButton(SDL_CONTROLLER_BUTTON_A, true);
    sdl_dialogs::messageBox("text", "caption");
    EXPECT_FALSE(mainWindowClosed());
    setButton(SDL_CONTROLLER_BUTTON_A, false);
    drain();
    setButton(SDL_CONTROLLER_BUTTON_B, true);
    sdl_dialogs::about();
    EXPECT_FALSE(mainWindowClosed());
    SDL_RemoveTimer(guard);
    setButton(SDL_CONTROLLER_BUTTON_B, false);
    drain();
    EXPECT_EQ(take(), Lines{});
}

TEST_F(SdlInputTest, ControllerButtonsAreReadOnlyWithTheirSwitchOn) {
    plugIn();
    setInputSwitches(false, true);
    press(SDL_CONTROLLER_BUTTON_A);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(take(), Lines{});
    EXPECT_EQ(menu_bar::model().open, -1);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(SdlInputTest, ThePlayersMappingFileIsAdded) {
    shutdown();
    const std::string guid = "03000000a1b200000c0d000001000000";  // no such controller
    std::filesystem::create_directories(folder + "/velmoranth");
    std::ofstream(game_pad::mappingFile()) << guid << ",Kept Pad,a:b1,b:b0,platform:Linux,\n";
    Options options;
    options.scale = 1;
    ASSERT_EQ(startup(options), "");
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
    ASSERT_NE(mapping, nullptr);
    EXPECT_NE(std::string(mapping).find("Kept Pad,a:b1,b:b0"), std::string::npos) << mapping;
    SDL_free(mapping);
}

// ---- fingers ----

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The window is 640 x 500: the bar's 20 rows above the picture.
constexpr float kWidth = 640, kHeight = 500;

void push(std::initializer_list<SDL_Event> events) {
    for (SDL_Event e : events) SDL_PushEvent(&e);
}

// The left-button press SDL makes of a finger for programs that know no touch.
SDL_Event pointerOfAFinger() {
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.y = 300;
    return mouse;
}

TEST_F(SdlInputTest, GesturesAreTheInputOfTheirActions) {
    // A tap moves the pointer at once and clicks on the next pass, once a frame has seen
    // the pointer over what it chooses.
    push({finger(SDL_FINGERDOWN, 1, 100 / kWidth, 220 / kHeight),
          finger(SDL_FINGERUP, 1, 100 / kWidth, 220 / kHeight)});
    pass();
    EXPECT_EQ(take(), (Lines{"move 100,200"}));
    pass();
    EXPECT_EQ(take(), (Lines{"left down", "left release up"}));
    pass();
    EXPECT_EQ(take(), Lines{});
    push({finger(SDL_FINGERDOWN, 1, .4f, .5f), finger(SDL_FINGERDOWN, 2, .6f, .5f),
          finger(SDL_FINGERUP, 2, .6f, .5f), finger(SDL_FINGERUP, 1, .4f, .5f)});
    drain();
    EXPECT_EQ(take(), (Lines{"right down"}));
    push({finger(SDL_FINGERDOWN, 1, .5f, .3f), finger(SDL_FINGERMOTION, 1, .5f, .5f),
          finger(SDL_FINGERUP, 1, .5f, .7f)});
    push({finger(SDL_FINGERDOWN, 1, .5f, .7f), finger(SDL_FINGERUP, 1, .5f, .3f)});
    drain();
    EXPECT_EQ(take(), (Lines{"wheel 1", "key 76 down", "key release 76 up"}));
    // The pointer SDL makes of a finger is not a second click.
    push({pointerOfAFinger()});
    drain();
    EXPECT_EQ(take(), Lines{});
}

TEST_F(SdlInputTest, AFingerHeldStillHidesTheWindow) {
    push({finger(SDL_FINGERDOWN, 1, .5f, .5f)});
    drain();
    action_events::tick(handlers);
    EXPECT_EQ(take(), Lines{});
    SDL_Delay(touch::kLongPressMs + 50);
    action_events::tick(handlers);
    push({finger(SDL_FINGERUP, 1, .5f, .5f)});
    drain();
    EXPECT_EQ(take(), (Lines{"key 72 down", "key release 72 up"}));
}

TEST_F(SdlInputTest, TapsOnTheMenuBarOpenItsPopupAndChooseAnItem) {
    const auto& bar = menu_bar::model();
    const WindowRect title = menu::titleRect(bar, 1);
    const auto tap = [](int x, int y) {
        push({finger(SDL_FINGERDOWN, 1, x / kWidth, y / kHeight),
              finger(SDL_FINGERUP, 1, x / kWidth, y / kHeight)});
    };
    tap(title.x + title.w / 2, title.y + title.h / 2);
    drain();
    EXPECT_EQ(bar.open, 1);
    const WindowRect item = menu::itemRect(bar, 1, 0);
    tap(item.x + item.w / 2, item.y + item.h / 2);
    drain();
    EXPECT_EQ(bar.open, -1);
    EXPECT_EQ(take(), (Lines{"command 103"}));
}

TEST_F(SdlInputTest, ATapWhereTheHiddenBarShowsBringsItBackAsEscapeDoes) {
    sdl_window::ss().barShown = false;
    const auto tapAt = [](float y) {
        push({finger(SDL_FINGERDOWN, 1, .5f, y), finger(SDL_FINGERUP, 1, .5f, y)});
    };
    // Below the strip a tap stays the click it is.
    tapAt(.5f);
    pass();
    pass();
    const Lines below = take();
    EXPECT_NE(std::find(below.begin(), below.end(), "left down"), below.end());
    EXPECT_EQ(std::find(below.begin(), below.end(), "key 27 up"), below.end());
    tapAt(2.0f / kHeight);
    pass();
    sdl_window::ss().barShown = true;
    EXPECT_EQ(take(), (Lines{"key 27 up", "key release 27 up"}));
}

TEST_F(SdlInputTest, FingersAreThePointerWithTheTouchSwitchOff) {
    setInputSwitches(true, false);
    push({finger(SDL_FINGERDOWN, 1, .5f, .5f), finger(SDL_FINGERUP, 1, .5f, .5f),
          pointerOfAFinger()});
    pass();
    pass();
    EXPECT_EQ(take(), (Lines{"left down"}));
}

}  // namespace
}  // namespace platform
