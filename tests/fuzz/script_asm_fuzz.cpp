// Fuzz target: any bytes disassemble to source that assembles back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/interpreter.h"
#include "script/script_assembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > script::kScriptBufferSize) return 0;
    const std::vector<uint8_t> bytes(data, data + size);
    const script::Assembly again = script::assembleScript(script::disassembleScript(bytes));
    if (!again.errors.empty() || again.bytes != bytes) __builtin_trap();
    return 0;
}
