// Fuzz target: any bytes as a script, run for a bounded number of calls with menu choices
// and cancels answered from the call count, on the engine's own subsystems.
#include <cstddef>
#include <cstdint>

#include "quiet_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::runFuzzedScript(data, size, fuzz::answerOpenMenu);
    return 0;
}
