// Whether a tune file is a Standard MIDI File the synthesizer can play to its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct MidiCheck {
    // Empty when the tune can play; otherwise what is wrong, for the trace.
    std::string problem;
    // Where the Standard MIDI File stands in the bytes (inside a RIFF RMID wrapper, its data).
    size_t fileOffset = 0;
    size_t fileSize = 0;
    // One pass of the tune, from its first tick to the end of its longest track.
    uint32_t durationMs = 0;

    bool playable() const { return problem.empty(); }
};

// Reads every chunk and event of a tune, bare or in a RIFF RMID wrapper. It passes only what
// the synthesizer reads to its end without an error and what lasts beyond its first tick: a
// tune it cannot load, or one that ends where it starts, makes a looping synthesizer start
// it again and again without ever yielding a sample.
MidiCheck checkMidi(std::span<const uint8_t> bytes);

}  // namespace platform
