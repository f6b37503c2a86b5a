// Fuzzes the [Keys] section: any values read into bindings whose keys are each bound once to
// an action, and every value that reads names only keys and buttons that exist.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "shell/window/key_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // One line a value, for the actions in their order.
    std::vector<std::string_view> values;
    for (size_t at = 0; at <= input.size() && values.size() < platform::kActionCount;) {
        const size_t end = std::min(input.find('\n', at), input.size());
        values.push_back(input.substr(at, end - at));
        at = end + 1;
    }
    const platform::InputBindings bindings = shell::keyBindingsFrom([&](std::string_view action) {
        for (int i = 1; i < platform::kActionCount; ++i)
            if (platform::actionName(static_cast<platform::Action>(i)) == action)
                return i - 1 < static_cast<int>(values.size()) ? std::string(values[i - 1])
                                                               : std::string();
        std::abort();  // an action the section has no entry for
    });
    std::set<int> keys;
    for (const auto& [vk, action] : bindings.keys)
        if (vk <= 0 || vk > 0xFF || action == platform::Action::None || !keys.insert(vk).second)
            std::abort();
    for (const platform::Action action : bindings.pad)
        if (static_cast<int>(action) >= platform::kActionCount) std::abort();

    std::vector<platform::BoundInput> inputs;
    std::string problem;
    if (platform::parseBoundInputs(input, inputs, problem)) {
        for (const auto& bound : inputs)
            if (bound.pad ? bound.code >= platform::kPadButtonCount : bound.code <= 0) std::abort();
    } else if (problem.empty() || problem.size() > 64) {
        std::abort();  // a trace line says which name, never the whole value
    }
    return 0;
}
