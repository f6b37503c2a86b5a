// Fuzzes the tune check: any bytes are judged without reading outside them, and a tune that
// passes stands inside the bytes and passes again when taken out of its wrapper.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/host/midi_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const platform::MidiCheck result = platform::checkMidi(bytes);
    if (!result.playable()) return 0;
    if (result.durationMs == 0 || result.fileOffset > size ||
        result.fileSize > size - result.fileOffset)
        std::abort();
    const platform::MidiCheck inner =
        platform::checkMidi(bytes.subspan(result.fileOffset, result.fileSize));
    if (!inner.playable() || inner.durationMs != result.durationMs ||
        inner.fileSize != result.fileSize)
        std::abort();
    return 0;
}
