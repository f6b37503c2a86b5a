// What the MIDI synthesizer says: kept off standard error and put in the trace, once a tune.
#pragma once

#include <cstdint>
#include <string>

namespace platform::synth_voice {

// Takes over the synthesizer's messages of every level, on whichever thread it speaks.
void capture();
// One trace line naming the tune, the first thing said since the last call and how often
// anything was said; nothing when it kept quiet. Main thread.
void report(const std::string& tuneFile);

}  // namespace platform::synth_voice
