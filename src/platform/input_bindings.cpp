// The actions' and buttons' names, the controller's own layout and the reader of the
// player's [Keys] entries.
#include "platform/input_bindings.h"

#include <algorithm>

#include "platform/headless/scripted_input.h"

namespace platform {
namespace {

// Names in the player's settings are turned into input codes, and those codes are tied to actions.
// parseBoundInputs splits a value into words and looks each up first as a controller button, then
// as a key; bind stores the result in an InputBindings, and keyAction reads the key part back.
// Both name tables are indexed by enum value, so their order must follow the enums.
constexpr std::string_view kActionNames[kActionCount] = {
    "None", "Confirm", "Cancel", "Up",       "Down",        "Left",    "Right",     "Menu",
    "Hide", "Auto",    "Skip",   "StepBack", "StepForward", "Backlog", "Screenshot"};

// These spellings are also what the player must type, since padButtonByName searches the same
// table.
constexpr std::string_view kPadButtonNames[kPadButtonCount] = {
    "PAD_A",  "PAD_B",  "PAD_X",  "PAD_Y",    "PAD_BACK", "PAD_START", "PAD_LSTICK", "PAD_RSTICK",
    "PAD_LB", "PAD_RB", "PAD_UP", "PAD_DOWN", "PAD_LEFT", "PAD_RIGHT", "PAD_LT",     "PAD_RT"};

// Longer than any name: a value is never copied whole into a name.
constexpr size_t kLongestName = 16;

// Commas, blanks and tabs are equal, and runs of them count as one, so "PAD_A,, PAD_B" holds two
// words.
bool separator(char c) { return c == ',' || c == ' ' || c == '\t'; }

}  // namespace

std::array<Action, kPadButtonCount> InputBindings::defaultPadActions() {
    // The braces zero every entry, so a button not set below keeps the action of value 0.
    std::array<Action, kPadButtonCount> pad{};
    auto set = [&pad](PadButton b, Action a) { pad[static_cast<int>(b)] = a; };
    set(PadButton::A, Action::Confirm);
    set(PadButton::B, Action::Cancel);
    set(PadButton::X, Action::Backlog);
    set(PadButton::Y, Action::Auto);
    set(PadButton::Back, Action::Hide);
    set(PadButton::Start, Action::MenuBar);
    set(PadButton::LeftShoulder, Action::StepBack);
    set(PadButton::RightShoulder, Action::StepForward);
    set(PadButton::Up, Action::Up);
    set(PadButton::Down, Action::Down);
    set(PadButton::Left, Action::Left);
    set(PadButton::Right, Action::Right);
    set(PadButton::LeftTrigger, Action::Skip);
    set(PadButton::RightTrigger, Action::Skip);
    return pad;
}

// The index is not checked: the action must be below kActionCount.
std::string_view actionName(Action action) { return kActionNames[static_cast<int>(action)]; }

std::string_view padButtonName(PadButton button) {
    return kPadButtonNames[static_cast<int>(button)];
}

// The match is exact and case-sensitive, so "pad_a" finds nothing.
std::optional<PadButton> padButtonByName(std::string_view name) {
    for (int i = 0; i < kPadButtonCount; ++i)
        if (kPadButtonNames[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

// Empty text succeeds with no inputs. On failure the words before the bad one are already in
// inputs, so the result must be checked before using them; problem is written only then.
bool parseBoundInputs(std::string_view text, std::vector<BoundInput>& inputs,
                      std::string& problem) {
    inputs.clear();
    size_t at = 0;
    while (at < text.size()) {
        if (separator(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !separator(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const std::optional<PadButton> button = padButtonByName(word);
        // 0 stands for "no such key". A word over 16 characters skips the key lookup and is
        // refused.
        const int vk =
            button || word.size() > kLongestName ? 0 : virtualKeyByName(std::string(word));
        if (!button && vk == 0) {
            // At most 16 characters of the word are quoted, with dots marking the cut, which keeps
            // the message short for overlong input.
            problem = "no key or button is called '" + std::string(word.substr(0, kLongestName)) +
                      (word.size() > kLongestName ? "...'" : "'");
            return false;
        }
        // Button and key codes overlap as numbers, so the flag is needed to tell button 8 from key
        // 8.
        const BoundInput input =
            button ? BoundInput{true, static_cast<int>(*button)} : BoundInput{false, vk};
        // Repeats are dropped and the order of first mention is kept: "PAD_A PAD_B PAD_A" gives
        // two inputs.
        if (std::find(inputs.begin(), inputs.end(), input) == inputs.end()) inputs.push_back(input);
    }
    return true;
}

// Each input has one action, the last one bound, while an action may have many inputs. Inputs
// bound to the action earlier are kept.
void bind(InputBindings& bindings, Action action, const std::vector<BoundInput>& inputs) {
    for (const BoundInput& input : inputs) {
        if (input.pad) {
            // A button code outside the array is skipped without notice.
            if (input.code >= 0 && input.code < kPadButtonCount)
                bindings.pad[static_cast<size_t>(input.code)] = action;
            continue;
        }
        auto& keys = bindings.keys;
        // Removing the old pair before adding the new one leaves a single entry per key; otherwise
        // keyAction, which takes the first match, would still find the old action.
        std::erase_if(keys, [&](const auto& pair) { return pair.first == input.code; });
        keys.emplace_back(input.code, action);
    }
}

Action keyAction(const InputBindings& bindings, int vk) {
    for (const auto& [key, action] : bindings.keys)
        if (key == vk) return action;
    return Action::None;
}

}  // namespace platform
