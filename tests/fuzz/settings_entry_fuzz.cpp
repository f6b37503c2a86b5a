// Fuzzes the kept settings' speaking rate: any bytes give a rate the synthesizer keeps to or
// none, and every such rate reads back from its own decimal.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/window/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    const auto rate = shell::speechRateValue(value);
    if (!rate) return 0;
    if (*rate < shell::kSlowestSpeech || *rate > shell::kFastestSpeech) std::abort();
    if (shell::speechRateValue(std::to_string(*rate)) != rate) std::abort();
    return 0;
}
