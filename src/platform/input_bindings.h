// The game's actions that controllers, touch and the player's own keys stand for, and which
// key or button gives which.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What an input asks of the game; each is delivered as the click, key or wheel step the
// game already answers (see action_input.h).
enum class Action : uint8_t {
    None,
    Confirm,
    Cancel,
    Up,
    Down,
    Left,
    Right,
    MenuBar,
    Hide,
    Auto,
    Skip,
    StepBack,
    StepForward,
    Backlog,
    Screenshot,
};
constexpr int kActionCount = 15;

// A game controller's buttons as SDL's controller layer names them; the triggers count as
// buttons once pressed halfway.
enum class PadButton : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    Up,
    Down,
    Left,
    Right,
    LeftTrigger,
    RightTrigger,
};
constexpr int kPadButtonCount = 16;

// One key (a virtual-key code) or controller button that a player may bind.
struct BoundInput {
    bool pad = false;
    int code = 0;
    bool operator==(const BoundInput&) const = default;
};

struct InputBindings {
    bool controller = true;  // the controller comfort's switch
    bool touch = true;       // the touch comfort's switch
    std::array<Action, kPadButtonCount> pad = defaultPadActions();
    // Keys the player gave an action; every other key keeps its own meaning.
    std::vector<std::pair<int, Action>> keys;

    static std::array<Action, kPadButtonCount> defaultPadActions();
};

// The action's name in the [Keys] settings ("Confirm", "StepBack", ...).
std::string_view actionName(Action action);
// A button's name in the [Keys] settings and in input scripts ("PAD_A", "PAD_LT", ...).
std::string_view padButtonName(PadButton button);
std::optional<PadButton> padButtonByName(std::string_view name);

// One [Keys] entry's value: key names (as input scripts spell them) and button names, apart
// by commas or spaces. On a name it does not know it returns false with problem saying which.
bool parseBoundInputs(std::string_view text, std::vector<BoundInput>& inputs, std::string& problem);
// Gives the action to each input, taking it from whatever it did before.
void bind(InputBindings& bindings, Action action, const std::vector<BoundInput>& inputs);
// The action the player gave a key, or None.
Action keyAction(const InputBindings& bindings, int vk);

}  // namespace platform
