// A small composer for the looping tunes of the demo medium: a melody built from two or
// three motifs over a chord progression, with harmony, bass and drums in a style.
#pragma once

#include <cstdint>
#include <vector>

#include "medium/midi_file.h"

namespace vmtool {

enum class Style { Pop, Waltz, Swing, Drive, March, Ballad, Comic, Tension };

struct TuneRecipe {
    const char* name;  // MIDI file name without ".MID"
    int beatsPerMinute;
    int tonic;  // MIDI key of the key's tonic, around middle C
    bool minor;
    Style style;
    const char* chords;       // one scale degree (1 to 7) per bar
    int lead, harmony, bass;  // General MIDI programs
    int leadOctave;           // octaves above the tonic the melody moves around
    bool drums;
    uint32_t seed;  // picks the motifs
};

// The tune's tracks; it lasts exactly its bars, so that it loops without a seam.
std::vector<MidiTrack> composeLoop(const TuneRecipe& recipe, uint32_t& endTick);

}  // namespace vmtool
