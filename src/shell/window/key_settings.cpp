// Reads the player's [Keys] entries, one per action, into the bindings the platform applies.
#include "shell/window/key_settings.h"

#include <vector>

#include "platform/platform.h"

namespace shell {

platform::InputBindings keyBindingsFrom(
    const std::function<std::string(std::string_view action)>& lookup) {
    platform::InputBindings bindings;
    // Confirm first: an input named under two actions ends with the later one's.
    for (int i = 1; i < platform::kActionCount; ++i) {
        const auto action = static_cast<platform::Action>(i);
        const std::string value = lookup(platform::actionName(action));
        if (value.empty()) continue;
        std::vector<platform::BoundInput> inputs;
        std::string problem;
        if (!platform::parseBoundInputs(value, inputs, problem)) {
            const std::string_view name = platform::actionName(action);
            platform::trace("settings: [%s] %.*s: %s; the entry is left out", kKeysSection,
                            static_cast<int>(name.size()), name.data(), problem.c_str());
            continue;
        }
        platform::bind(bindings, action, inputs);
    }
    return bindings;
}

platform::InputBindings loadKeyBindings() {
    return keyBindingsFrom(
        [](std::string_view action) { return platform::profileString(kKeysSection, action, ""); });
}

}  // namespace shell
