// The [Keys] section of the settings: which keys and controller buttons give the game's
// actions, as the player wrote them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/input_bindings.h"

namespace shell {

// The profile section the player's keys stand in.
inline constexpr const char* kKeysSection = "Keys";

// The bindings from each action's entry ("Confirm=Z, PAD_X"), as lookup gives it (empty: no
// entry); an entry that names what no key or button is called is left out with one trace
// line, and the rest of the section still holds.
platform::InputBindings keyBindingsFrom(
    const std::function<std::string(std::string_view action)>& lookup);
// The same from the profile store.
platform::InputBindings loadKeyBindings();

}  // namespace shell
