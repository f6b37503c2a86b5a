// Controller buttons, gestures and the player's keys reach the window's handlers exactly as
// the click, key or wheel step of their action: a headless run of each script is held
// against a run of the script it stands for.
#include "platform/action_input.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

// One list shared by the handlers and the fixture. It is returned by reference so that a run can
// clear it, while run() hands out a copy that later runs do not change.
std::vector<std::string>& calls() {
    static std::vector<std::string> lines;
    return lines;
}

// Each handler call with what GetAsyncKeyState says of its key or button meanwhile.
void note(const std::string& what, int vk) {
    // The key state is asked during the handler call, so two scripts match only if the key or
    // button also reads the same at that moment, as in "left 10,20 down".
    calls().push_back(what + (keyStillDown(vk) ? " down" : " up"));
}

// Only the left press and the mouse move record a position. The left release and the right press
// leave theirs out, so a difference there does not show in a comparison. Moves and wheel steps
// have no key, so they are noted without a key state.
WindowHandlers recordingHandlers() {
    WindowHandlers h;
    h.leftButtonDown = [](int x, int y) {
        note("left " + std::to_string(x) + "," + std::to_string(y), kVkLButton);
    };
    h.leftButtonUp = [](int, int) { note("left release", kVkLButton); };
    h.rightButtonDown = [](int, int) { note("right", kVkRButton); };
    h.keyDown = [](int vk) { note("key " + std::to_string(vk), vk); };
    h.keyUp = [](int vk) { note("key release " + std::to_string(vk), vk); };
    h.mouseMove = [](int x, int y) {
        calls().push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    h.mouseWheel = [](int steps) { calls().push_back("wheel " + std::to_string(steps)); };
    return h;
}

class ActionInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        selectBackend(true);
        headless::reset();
        setInputBindings(InputBindings{});
    }
    void TearDown() override {
        setInputBindings(InputBindings{});
        headless::reset();
        std::remove(script.c_str());
        std::remove(folder.c_str());
    }
    // The handler calls of a run of this input script.
    std::vector<std::string> run(const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before startup reads it.
        std::ofstream(script) << text;
        Options options;
        options.headless = true;
        // The frame count must lie beyond the last numbered step of a script; the latest one here
        // is the release at 9.
        options.frames = 20;
        options.inputFile = script;
        EXPECT_EQ(startup(options), "");
        // Cleared after startup, so that the list holds the calls of this message loop alone.
        calls().clear();
        runMessageLoop(recordingHandlers());
        shutdown();
        headless::reset();
        return calls();
    }
    // The folder must be declared before the script: members are initialised in the order of
    // declaration, and the script's path is built from the folder's.
    std::string folder = testing_support::makeScratchFolder("vm_actions");
    std::string script = folder + "/input.txt";
};

// Both scripts of a pair go through the same recording handlers and must give the same calls in
// the same order. The move before "pad A" gives the click a known position to compare, while a tap
// brings its own.
TEST_F(ActionInputTest, EachButtonAndGestureIsTheInputOfItsAction) {
    const struct {
        const char* given;
        const char* same;
    } cases[] = {
        {"2 move 10 20\n3 pad A\n", "2 move 10 20\n3 click\n"},
        {"3 pad B\n", "3 rclick\n"},
        {"3 pad UP\n4 pad DOWN\n5 pad LEFT\n6 pad RIGHT\n",
         "3 key UP\n4 key DOWN\n5 key LEFT\n6 key RIGHT\n"},
        {"3 pad LB\n4 pad RB\n", "3 wheel 1\n4 wheel -1\n"},
        {"3 pad Y\n", "3 key A\n"},
        {"3 pad BACK\n", "3 key H\n"},
        {"3 pad X\n", "3 key L\n"},
        {"3 padhold LT\n8 padrelease LT\n", "3 hold CONTROL\n8 release CONTROL\n"},
        {"3 padhold A\n4 pad A\n8 padrelease A\n", "3 click\n"},  // one press while held
        {"3 tap 100 200\n", "3 move 100 200\n3 click\n"},
        {"3 tap2 100 200\n", "3 rclick\n"},
        {"3 swipe down\n4 swipe up\n", "3 wheel 1\n4 key L\n"},
        {"3 longpress 5 5\n", "3 key H\n"},
        {"3 pad LSTICK\n3 pad START\n", ""},  // unbound; the headless window has no menu bar
    };
    for (const auto& c : cases) {
        const std::vector<std::string> same = run(c.same);
        EXPECT_EQ(run(c.given), same) << c.given;
        // Two silent runs would also be equal. This makes sure that a reference script with steps
        // in it really reached a handler, and that only the empty one gave no calls.
        EXPECT_EQ(same.empty(), std::string(c.same).empty()) << c.same;
    }
}

TEST_F(ActionInputTest, AKeyThePlayerBoundIsTheInputOfItsActionInsteadOfItsOwn) {
    InputBindings bound;
    // The flag in a binding tells a controller button (true) from a key (false). Button A clicks
    // under the default bindings, so giving it to Cancel must turn its click into a right click.
    bind(bound, Action::Confirm, {{false, 'Z'}});
    bind(bound, Action::Skip, {{false, kVkSpace}});
    bind(bound, Action::Cancel, {{true, static_cast<int>(PadButton::A)}});
    const struct {
        const char* given;
        const char* same;
    } cases[] = {
        {"3 key Z\n", "3 click\n"},
        {"3 hold SPACE\n9 release SPACE\n", "3 hold CONTROL\n9 release CONTROL\n"},
        {"3 pad A\n", "3 rclick\n"},
        {"3 key X\n", "3 key X\n"},  // a key the player left alone
    };
    for (const auto& c : cases) {
        // The reference script runs under the default bindings and the given one under the
        // player's, so the bindings are set anew before each run. Otherwise the second case's
        // reference would run with the bindings left by the first.
        setInputBindings(InputBindings{});
        const std::vector<std::string> same = run(c.same);
        setInputBindings(bound);
        EXPECT_EQ(run(c.given), same) << c.given;
    }
}

// With both switches on, these steps would give clicks, a move and keys. The empty list shows that
// not even the move of a tap gets through.
TEST_F(ActionInputTest, ControllerAndTouchAreReadOnlyWithTheirSwitchesOn) {
    setInputSwitches(false, false);
    EXPECT_EQ(run("3 pad A\n4 tap 5 5\n5 swipe up\n6 padhold LT\n"), std::vector<std::string>{});
}

}  // namespace
}  // namespace platform
