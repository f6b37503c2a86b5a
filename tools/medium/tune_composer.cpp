// The composer of the looping tunes: motifs over chords, and the parts of each style.
#include "medium/tune_composer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vmtool {

namespace {

constexpr int kSixteenth = kTicksPerBeat / 4;
// An offbeat eighth lies half a beat in; adding a sixth of a beat puts it at two thirds. With 480
// ticks to the beat that would be 240 + 80 = 320. The multiplication comes first so that integer
// division loses less.
constexpr int kSwingDelay = kSixteenth * 2 / 3;  // an offbeat eighth played as a triplet
// These are MIDI channels counted from 0, where General MIDI keeps channel 9 for percussion.
constexpr int kLead = 0, kHarmony = 1, kBass = 2, kDrums = 9;
// Semitones above the tonic for each step of the scale.
constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// General MIDI drum keys.
enum Drum {
    kKick = 36,
    kSnare = 38,
    kFloorTom = 41,
    kClosedHat = 42,
    kPedalHat = 44,
    kLowTom = 45,
    kOpenHat = 46,
    kCrash = 49,
    kRide = 51,
    kWoodBlock = 76,
};

// A small generator of its own makes a seed give the same tune with every standard library. The
// state is meant to wrap at 32 bits, which unsigned arithmetic allows.
struct Random {
    uint32_t state;
    int below(int n) {
        state = state * 1664525u + 1013904223u;
        // The upper half is used because the low bits of such a generator repeat after short
        // periods. n must be positive.
        return static_cast<int>((state >> 16) % static_cast<uint32_t>(n));
    }
};

struct Hit {
    // In harmonyHits a key of -1 means the whole chord, and writeBass stores finished MIDI keys
    // here.
    int at, length, key;  // sixteenths within the bar; key: a drum, or a chord-tone index
};

struct Tune {
    // Only a reference is kept, so the recipe must outlive the Tune.
    const TuneRecipe& recipe;
    std::vector<int> chords;  // scale degree 0 to 6 of each bar
    int sixteenthsPerBar;

    // The sixteenth may equal the bar's length or exceed it and then lands in the next bar, which
    // is how note ends and the loop's end are found. Callers take lengths as the difference of two
    // results, so the swing delay applies to ends as well as starts.
    uint32_t tickAt(int bar, int sixteenth) const {
        uint32_t t = static_cast<uint32_t>((bar * sixteenthsPerBar + sixteenth) * kSixteenth);
        if (recipe.style == Style::Swing && sixteenth % 4 == 2) t += kSwingDelay;
        return t;
    }
    // The key of scale index `index` (0 = tonic, 7 = an octave up) under a chord.
    int keyOf(int index, int chordDegree) const {
        // Division rounded down, since C++ rounds towards zero: index -1 gives octave -1 and step
        // 6, and -7 gives octave -1 and step 0. Otherwise notes below the tonic would read before
        // the start of the scale table.
        const int octave = index >= 0 ? index / 7 : -((6 - index) / 7);
        const int step = index - 7 * octave;
        // With tonic 60 in major, index 9 is octave 1, step 2: 60 + 12 + 4 = 76.
        int key = recipe.tonic + 12 * octave + (recipe.minor ? kMinor : kMajor)[step];
        // A minor key borrows the leading tone over its dominant chord.
        if (recipe.minor && step == 6 && chordDegree == 4) key += 1;
        return key;
    }
};

// Digits 1 to 7 become degrees 0 to 6 and other characters are skipped, so "1 4 5 1" gives 0, 3,
// 4, 0. Text without such digits gives no bars, and the parts then write no notes.
std::vector<int> parseChords(const char* text) {
    std::vector<int> chords;
    for (const char* p = text; *p; ++p)
        if (*p >= '1' && *p <= '7') chords.push_back(*p - '1');
    return chords;
}

// Bar rhythms of the melody, in sixteenths.
std::vector<std::vector<int>> rhythms(Style style) {
    // Each rhythm must fill its bar exactly: 12 sixteenths for the waltz, 16 for the rest. A
    // shorter one would leave a gap, and a longer one would run into the next bar.
    switch (style) {
        case Style::Waltz:
            return {{4, 4, 4}, {8, 4}, {4, 2, 2, 4}, {6, 2, 4}};
        case Style::Ballad:
            return {{8, 4, 4}, {12, 4}, {4, 4, 8}, {6, 2, 8}};
        case Style::Drive:
        case Style::Tension:
            return {{2, 2, 2, 2, 2, 2, 4}, {4, 2, 2, 4, 4}, {2, 2, 4, 2, 2, 4}, {3, 3, 2, 4, 4}};
        case Style::March:
            return {{4, 4, 4, 4}, {3, 1, 4, 4, 4}, {4, 2, 2, 8}, {6, 2, 4, 4}};
        default:
            return {
                {4, 2, 2, 4, 4}, {2, 2, 2, 2, 4, 4}, {6, 2, 4, 4}, {4, 4, 8}, {2, 2, 4, 2, 2, 4}};
    }
}

struct Motif {
    std::vector<int> rhythm;
    // One entry per note of the rhythm. The melody ignores the first, because a bar begins from
    // the note before it.
    std::vector<int> steps;  // scale steps from one note to the next
};

Motif makeMotif(Random& rng, Style style) {
    const auto pool = rhythms(style);
    Motif m{pool[static_cast<size_t>(rng.below(static_cast<int>(pool.size())))], {}};
    constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2, 3};  // mostly stepwise, rarely a leap
    // The 7 must match the size of kSteps. The steps lean slightly upwards, by 3 in 7 draws on
    // average, and writeMelody's range limits hold that drift back.
    for (size_t i = 0; i < m.rhythm.size(); ++i) m.steps.push_back(kSteps[rng.below(7)]);
    return m;
}

bool isChordTone(int index, int degree) {
    // The distance above the chord's root, octaves ignored. The second + 7 handles negative
    // remainders: index -1 over degree 4 gives -5, then 2, which is the third.
    const int interval = ((index - degree) % 7 + 7) % 7;
    return interval == 0 || interval == 2 || interval == 4;
}

// Searches outwards and prefers the higher note on a tie: over degree 0, index 1 goes up to 2,
// while 5 goes down to 4. No index is more than one step from a chord tone, so the melody is only
// nudged.
int nearestChordTone(int index, int degree) {
    for (int distance = 0; distance < 4; ++distance) {
        if (isChordTone(index + distance, degree)) return index + distance;
        if (isChordTone(index - distance, degree)) return index - distance;
    }
    return index;
}

int articulated(Style style, uint32_t length) {
    switch (style) {
        case Style::Comic:
            return static_cast<int>(length / 2);
        case Style::March:
            return static_cast<int>(length * 3 / 4);
        default:
            // The few ticks cut off release a note before the next begins, so that a repeated key
            // is struck anew. The length must be greater than 4.
            return static_cast<int>(length) - 4;
    }
}

void writeMelody(const Tune& tune, MidiTrack& track, Random& rng) {
    const Style style = tune.recipe.style;
    // Braced initialisers run from left to right, so the four motifs draw from the generator in a
    // fixed order and a seed keeps its tune.
    const Motif motifs[4] = {makeMotif(rng, style), makeMotif(rng, style), makeMotif(rng, style),
                             makeMotif(rng, style)};
    constexpr int kPhrase[8] = {0, 1, 0, 2, 0, 1, 3, 2};  // which motif each bar sings
    // The index counts scale steps and carries over from bar to bar, so each motif continues from
    // wherever the last one ended.
    const int centre = 7 * tune.recipe.leadOctave;
    int index = centre;
    const int bars = static_cast<int>(tune.chords.size());
    for (int bar = 0; bar < bars; ++bar) {
        const int degree = tune.chords[static_cast<size_t>(bar)];
        if (bar == bars - 1) {  // the cadence: one long chord tone, ending with the bar
            index = nearestChordTone(index, degree);
            // The note is released two sixteenths before the end of the bar, leaving a short
            // breath before the loop starts again.
            const uint32_t start = tune.tickAt(bar, 0);
            track.note(start, tune.tickAt(bar, tune.sixteenthsPerBar - 2) - start, kLead,
                       tune.keyOf(index, degree), 96);
            continue;
        }
        const Motif& motif = motifs[kPhrase[bar % 8]];
        int at = 0;
        for (size_t i = 0; i < motif.rhythm.size(); ++i) {
            // The first note repeats the previous bar's last index, and the snap below then fits
            // it to the new chord.
            index += i == 0 ? 0 : motif.steps[i];
            // The melody is kept roughly between 3 steps below the centre and 6 above. This is a
            // pull of 3 steps, not a hard limit, and the snap that follows can still move the note
            // one step outside.
            if (index > centre + 6) index -= 3;
            if (index < centre - 3) index += 3;
            // Notes on a beat must belong to the chord, while those between beats may pass through
            // other scale notes. The snapped index is kept, so the next step starts from it.
            if (at % 4 == 0) index = nearestChordTone(index, degree);
            const uint32_t start = tune.tickAt(bar, at);
            const uint32_t end = tune.tickAt(bar, at + motif.rhythm[i]);
            const int velocity = at == 0 ? 104 : (at % 4 == 0 ? 92 : 80);
            track.note(start, static_cast<uint32_t>(articulated(style, end - start)), kLead,
                       tune.keyOf(index, degree), velocity);
            at += motif.rhythm[i];
        }
    }
}

// Chord tones as scale indexes, kept around the tonic: 0 root, 1 third, 2 fifth, 3 octave,
// 4 the third an octave up.
int chordToneIndex(int degree, int tone) {
    constexpr int kSteps[] = {0, 2, 4, 7, 9};
    // Degrees 4 to 6 are taken an octave lower, which keeps the roots between -3 and 3 and the
    // chords close together. Degree 4 gives a triad of -3, -1 and 1. The tone must be 0 to 4, the
    // size of the table.
    return (degree >= 4 ? degree - 7 : degree) + kSteps[tone];
}

std::vector<Hit> harmonyHits(Style style) {
    switch (style) {
        case Style::Waltz:
            return {{4, 3, -1}, {8, 3, -1}};
        case Style::Swing:
            return {{4, 3, -1}, {10, 4, -1}};
        case Style::Drive:
            return {{0, 2, -1}, {4, 2, -1}, {6, 2, -1}, {8, 2, -1}, {12, 2, -1}};
        case Style::March:
            return {{0, 2, -1}, {4, 2, -1}, {8, 2, -1}, {12, 2, -1}};
        case Style::Comic:
            return {{4, 1, -1}, {12, 1, -1}};
        case Style::Ballad:  // an arpeggio that lets each tone ring until it comes again
            return {{0, 16, 0}, {2, 6, 2},  {4, 4, 3},  {6, 6, 4},
                    {8, 8, 2},  {10, 6, 3}, {12, 4, 4}, {14, 2, 1}};
        default:
            return {{0, 8, -1}, {8, 8, -1}};
    }
}

void writeHarmony(const Tune& tune, MidiTrack& track) {
    const Style style = tune.recipe.style;
    for (size_t bar = 0; bar < tune.chords.size(); ++bar) {
        const int degree = tune.chords[bar];
        for (const Hit& hit : harmonyHits(style)) {
            // Hits past the bar's end are dropped and long ones shortened, so a pattern made for
            // 16 sixteenths cannot spill over from a shorter bar.
            if (hit.at >= tune.sixteenthsPerBar) continue;
            const int length = std::min(hit.length, tune.sixteenthsPerBar - hit.at);
            const uint32_t start = tune.tickAt(static_cast<int>(bar), hit.at);
            const uint32_t duration = tune.tickAt(static_cast<int>(bar), hit.at + length) - start;
            std::vector<int> keys;
            if (hit.key >= 0) {
                keys.push_back(tune.keyOf(chordToneIndex(degree, hit.key), degree));
            } else if (style == Style::Tension) {  // diminished, over the chord's root
                // Stacked in semitones rather than scale steps, so the chord is diminished on
                // every degree.
                const int root = tune.keyOf(chordToneIndex(degree, 0), degree);
                keys = {root, root + 3, root + 6};
            } else {
                // Every other step of the scale, so the degree itself decides whether the chord is
                // major or minor. Swing adds the step 6 above the root, the seventh.
                for (int tone = 0; tone < 3; ++tone)
                    keys.push_back(tune.keyOf(chordToneIndex(degree, tone), degree));
                if (style == Style::Swing)
                    keys.push_back(tune.keyOf(chordToneIndex(degree, 0) + 6, degree));
            }
            // Released two ticks early so that the same key in the next chord sounds again.
            for (int key : keys) track.note(start, duration - 2, kHarmony, key, 64);
        }
    }
}

void writeBass(const Tune& tune, MidiTrack& track) {
    const Style style = tune.recipe.style;
    const size_t bars = tune.chords.size();
    for (size_t bar = 0; bar < bars; ++bar) {
        const int degree = tune.chords[bar];
        // Two octaves below the harmony, using the same chord tones, so the leading tone raised by
        // keyOf reaches the bass too.
        const int root = tune.keyOf(chordToneIndex(degree, 0), degree) - 24;
        const int third = tune.keyOf(chordToneIndex(degree, 1), degree) - 24;
        const int fifth = tune.keyOf(chordToneIndex(degree, 2), degree) - 24;
        // The last bar looks ahead to the first, so the bass leads back into the start of the
        // loop.
        const int nextDegree = tune.chords[(bar + 1) % bars];
        const int nextRoot = tune.keyOf(chordToneIndex(nextDegree, 0), nextDegree) - 24;
        std::vector<Hit> hits;
        switch (style) {
            case Style::Waltz:
                hits = {{0, 4, root}};
                break;
            case Style::Swing:  // walking, leaning into the next bar's root
                // The fourth note is a semitone from the next root, on the side the line comes
                // from. From C to F with tonic 60 the fifth is 43 and the next root 41, so the
                // note is 42.
                hits = {{0, 4, root},
                        {4, 4, third},
                        {8, 4, fifth},
                        {12, 4, nextRoot + (nextRoot > fifth ? -1 : 1)}};
                break;
            case Style::Drive:
            case Style::Tension:
                // Steady eighths on the root, with the last of each half bar an octave up. The 16
                // relies on these styles having four beats.
                for (int at = 0; at < 16; at += 2)
                    hits.push_back({at, 2, at % 8 == 6 ? root + 12 : root});
                break;
            case Style::March:
                hits = {{0, 4, root}, {8, 4, fifth}};
                break;
            case Style::Ballad:
                hits = {{0, 16, root}};
                break;
            case Style::Comic:
                hits = {{0, 2, root}, {8, 2, fifth}};
                break;
            default:
                hits = {{0, 6, root}, {6, 2, root}, {8, 8, fifth}};
                break;
        }
        for (const Hit& hit : hits) {
            const uint32_t start = tune.tickAt(static_cast<int>(bar), hit.at);
            const uint32_t end = tune.tickAt(static_cast<int>(bar), hit.at + hit.length);
            track.note(start, end - start - 4, kBass, hit.key, 96);
        }
    }
}

std::vector<Hit> drumHits(Style style) {
    switch (style) {
        case Style::Swing:
            return {{0, 1, kRide},     {4, 1, kRide},      {6, 1, kRide},
                    {8, 1, kRide},     {12, 1, kRide},     {14, 1, kRide},
                    {4, 1, kPedalHat}, {12, 1, kPedalHat}, {0, 1, kKick}};
        case Style::Drive:
            return {{0, 1, kKick},      {6, 1, kKick},       {8, 1, kKick},
                    {4, 1, kSnare},     {12, 1, kSnare},     {0, 1, kClosedHat},
                    {2, 1, kClosedHat}, {4, 1, kClosedHat},  {6, 1, kClosedHat},
                    {8, 1, kClosedHat}, {10, 1, kClosedHat}, {12, 1, kClosedHat},
                    {14, 1, kOpenHat}};
        case Style::March:
            return {{0, 1, kKick},  {8, 1, kKick},   {0, 1, kSnare},  {4, 1, kSnare},
                    {8, 1, kSnare}, {12, 1, kSnare}, {14, 1, kSnare}, {15, 1, kSnare}};
        case Style::Comic:
            return {{0, 1, kKick}, {8, 1, kKick}, {4, 1, kWoodBlock}, {12, 1, kWoodBlock}};
        case Style::Tension:
            return {{0, 1, kLowTom}, {3, 1, kLowTom},  {6, 1, kFloorTom},
                    {8, 1, kLowTom}, {11, 1, kLowTom}, {14, 1, kFloorTom}};
        // Waltz and Ballad also come here. In the waltz's bar of 12 sixteenths, writeDrums drops
        // the snare and hat at 12.
        default:
            return {{0, 1, kKick},      {8, 1, kKick},      {4, 1, kSnare},
                    {12, 1, kSnare},    {0, 1, kClosedHat}, {4, 1, kClosedHat},
                    {8, 1, kClosedHat}, {12, 1, kClosedHat}};
    }
}

void writeDrums(const Tune& tune, MidiTrack& track) {
    for (size_t bar = 0; bar < tune.chords.size(); ++bar) {
        // A crash opens every eighth bar, in step with the melody's phrase of eight, and so also
        // marks each return to the start.
        if (bar % 8 == 0) track.note(tune.tickAt(static_cast<int>(bar), 0), 48, kDrums, kCrash, 90);
        for (const Hit& hit : drumHits(tune.recipe.style)) {
            if (hit.at >= tune.sixteenthsPerBar) continue;
            // Accents follow the metre: strongest at 0 and 8, lighter on the other beats, softest
            // between them.
            const int velocity = hit.at % 8 == 0 ? 100 : (hit.at % 4 == 0 ? 88 : 70);
            track.note(tune.tickAt(static_cast<int>(bar), hit.at), kSixteenth, kDrums, hit.key,
                       velocity);
        }
    }
}

void setUpChannel(MidiTrack& track, int channel, int program, int volume, int pan, int reverb) {
    // A negative program means none is sent, as for the drums, whose channel needs no instrument.
    // Controllers 10 and 91 are pan, with 64 in the middle, and reverb depth.
    if (program >= 0) track.program(0, channel, program);
    track.volume(0, channel, volume);
    track.control(0, channel, 10, pan);
    track.control(0, channel, 91, reverb);
}

}  // namespace

// Gives each part its own track and channel, and returns in endTick where the loop should jump
// back.
std::vector<MidiTrack> composeLoop(const TuneRecipe& recipe, uint32_t& endTick) {
    const int beats = recipe.style == Style::Waltz ? 3 : 4;
    const Tune tune{recipe, parseChords(recipe.chords), beats * 4};
    const int reverb = recipe.style == Style::Ballad ? 80 : 40;
    // Only the melody draws from the generator, so changes to the other parts leave it untouched
    // for a given seed.
    Random rng{recipe.seed};
    std::vector<MidiTrack> tracks(recipe.drums ? 4 : 3);
    // Tempo and metre go on the first track, from which a multi-track MIDI file takes them for all
    // the others.
    tracks[0].tempo(0, recipe.beatsPerMinute);
    tracks[0].timeSignature(0, beats);
    setUpChannel(tracks[0], kLead, recipe.lead, 110, 64, reverb);
    writeMelody(tune, tracks[0], rng);
    setUpChannel(tracks[1], kHarmony, recipe.harmony, 78, 44, reverb);
    writeHarmony(tune, tracks[1]);
    // The bass gets half the reverb, which keeps the low notes clear.
    setUpChannel(tracks[2], kBass, recipe.bass, 100, 70, reverb / 2);
    writeBass(tune, tracks[2]);
    if (recipe.drums) {
        setUpChannel(tracks[3], kDrums, -1, 90, 64, reverb);
        writeDrums(tune, tracks[3]);
    }
    // The start of the bar after the last one, not the end of the last note; all parts fall silent
    // a little earlier, and looping at that point would cut the final bar short.
    endTick = tune.tickAt(static_cast<int>(tune.chords.size()), 0);
    return tracks;
}

}  // namespace vmtool
