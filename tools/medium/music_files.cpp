// The MIDI files of the demo medium: a looping tune for each music row, and the jingles.
#include <cstring>

#include "medium/medium_parts.h"
#include "medium/midi_file.h"
#include "medium/tune_composer.h"
#include "sound/sound_tables.h"

namespace vmtool {

namespace {

// General MIDI programs used here.
// clang-format off
enum Program {
    // These are the zero-based numbers that go into the program change byte as they are; printed
    // General MIDI lists count from 1, so the piano at 0 is number 1 there.
    kPiano = 0, kElectricPiano = 4, kCelesta = 8, kMusicBox = 10, kVibraphone = 11,
    kMarimba = 12, kOrgan = 16, kAccordion = 21, kNylonGuitar = 24, kSteelGuitar = 25,
    kCleanGuitar = 27, kOverdrivenGuitar = 29, kDistortionGuitar = 30, kAcousticBass = 32,
    kFingerBass = 33, kSynthBass = 38, kCello = 42, kTremoloStrings = 44, kPizzicato = 45,
    kHarp = 46, kTimpani = 47, kStrings = 48, kOrchestraHit = 55, kTrumpet = 56,
    kTrombone = 57, kTuba = 58, kMutedTrumpet = 59, kHorn = 60, kBrass = 61, kAltoSax = 65,
    kOboe = 68, kBassoon = 70, kClarinet = 71, kFlute = 73, kWarmPad = 89,
};
// clang-format on

// Each row's tune: a tempo, key, style and instruments that fit its name.
const TuneRecipe kLoops[] = {
    {"OPENING", 108, 64, false, Style::Pop, "1 5 6 4 1 5 4 5 1 5 6 3 4 1 5 1", kHorn, kStrings,
     kFingerBass, 0, true, 11},
    {"ACTION", 160, 52, true, Style::Drive, "1 1 6 7 1 1 4 5", kDistortionGuitar, kOverdrivenGuitar,
     kSynthBass, 1, true, 23},
    {"GAG", 132, 65, false, Style::Comic, "1 4 5 1 1 4 5 1", kBassoon, kPizzicato, kTuba, 0, true,
     37},
    {"ARAI", 126, 57, false, Style::Pop, "1 6 2 5 1 6 4 5", kVibraphone, kSteelGuitar, kFingerBass,
     1, true, 41},
    {"SHIMURA", 96, 62, true, Style::Waltz, "1 4 5 1 6 4 5 1", kClarinet, kHarp, kAcousticBass, 0,
     false, 53},
    {"JAZZ", 116, 58, false, Style::Swing, "2 5 1 6 2 5 1 1", kMutedTrumpet, kPiano, kAcousticBass,
     1, true, 67},
    {"HIGEKI", 60, 60, true, Style::Ballad, "1 6 3 7 6 4 5 1", kCello, kPiano, kStrings, 0, false,
     71},
    {"KIMI", 76, 63, false, Style::Ballad, "1 3 6 4 1 3 4 5", kFlute, kElectricPiano, kAcousticBass,
     1, false, 83},
    {"KYU", 144, 60, false, Style::March, "1 5 6 3 4 1 5 1", kTrumpet, kBrass, kTuba, 1, true, 97},
    {"NAKA", 108, 55, false, Style::Pop, "1 4 1 5 1 4 5 1", kFlute, kNylonGuitar, kAcousticBass, 1,
     true, 101},
    {"NISHIKA", 100, 63, false, Style::Waltz, "1 5 5 1 1 4 5 1", kAccordion, kPiano, kAcousticBass,
     0, false, 113},
    {"NITI", 112, 60, false, Style::Pop, "1 6 4 5 1 6 2 5", kMarimba, kNylonGuitar, kFingerBass, 1,
     true, 127},
    {"TANI", 84, 57, true, Style::Ballad, "1 4 7 3 6 4 5 1", kOboe, kHarp, kAcousticBass, 1, false,
     131},
    {"YASUDA", 140, 55, true, Style::Swing, "1 4 1 5 4 4 1 5", kAltoSax, kPiano, kAcousticBass, 1,
     true, 149},
    {"YOKOYAMA", 120, 59, true, Style::Drive, "1 6 3 7 1 6 4 5", kCleanGuitar, kOrgan, kFingerBass,
     1, true, 151},
    {"YUME", 68, 65, false, Style::Ballad, "1 4 1 4 6 4 5 1", kCelesta, kHarp, kWarmPad, 1, false,
     163},
    {"KIKYU", 138, 55, false, Style::Waltz, "1 4 5 1 6 2 5 1", kMusicBox, kPizzicato, kPizzicato, 1,
     false, 173},
    {"ACCIDENT", 150, 61, true, Style::Tension, "1 1 6 5 1 1 2 5", kBrass, kTremoloStrings,
     kTimpani, 0, true, 181},
    {"BADEND", 66, 57, true, Style::Ballad, "1 7 6 5 4 3 5 1", kPiano, kPiano, kStrings, 1, false,
     191},
    {"HAPPY", 120, 62, false, Style::Pop, "1 4 5 1 6 4 5 1", kTrumpet, kStrings, kFingerBass, 1,
     true, 199},
};

// Notes sharing the same start form a chord, and their order in the list does not matter because
// the track sorts its events. The key is a MIDI note number, with 60 as middle C. The channel
// should be 0 to 2, since only those get a program and a volume.
struct JingleNote {
    int at, length, channel, key, velocity;  // at and length in sixteenths
};

// The total length has to reach the end of the last note, or encode pulls that note's release
// forward to the end of the track. TENKAN's last notes stop at sixteenth 16 of 20, which leaves
// four sixteenths for the sound to die away.
struct Jingle {
    const char* name;
    int beatsPerMinute;
    int programs[3];  // of channels 0 to 2
    int sixteenths;   // the whole jingle, with a short rest after the last note
    std::vector<JingleNote> notes;
};

// The four short jingles: a scene change, success, failure and a shock.
// clang-format off
const Jingle kJingles[] = {
    {"TENKAN", 132, {kHarp, kCelesta, kStrings}, 20,
     {{0, 16, 0, 60, 90}, {1, 15, 0, 64, 90}, {2, 14, 0, 67, 90}, {3, 13, 0, 72, 95},
      {4, 12, 0, 76, 95}, {5, 11, 0, 79, 100}, {6, 10, 0, 84, 105}, {8, 8, 1, 72, 90},
      {8, 8, 1, 76, 90}, {8, 8, 1, 79, 90}, {8, 8, 2, 48, 70}}},
    {"WELLDONE", 120, {kTrumpet, kBrass, kTimpani}, 20,
     {{0, 1, 0, 67, 100}, {1, 1, 0, 67, 100}, {2, 1, 0, 67, 100}, {3, 3, 0, 72, 110},
      {6, 1, 0, 67, 100}, {7, 1, 0, 72, 105}, {8, 8, 0, 76, 115}, {8, 8, 1, 60, 95},
      {8, 8, 1, 64, 95}, {8, 8, 1, 67, 95}, {0, 2, 2, 43, 100}, {8, 4, 2, 48, 115}}},
    {"SHIPPAI", 92, {kTrombone, kTuba, kTimpani}, 22,
     {{0, 3, 0, 55, 100}, {4, 3, 0, 54, 95}, {8, 3, 0, 53, 90}, {12, 10, 0, 52, 85},
      {12, 10, 1, 40, 80}}},
    {"SHOCK", 100, {kOrchestraHit, kTremoloStrings, kTimpani}, 16,
     {{0, 2, 0, 61, 127}, {0, 2, 0, 67, 127}, {0, 2, 0, 72, 127}, {0, 12, 1, 49, 100},
      {0, 12, 1, 55, 100}, {0, 12, 1, 58, 100}, {0, 12, 1, 64, 100}, {0, 2, 2, 37, 127},
      {2, 2, 2, 37, 110}, {4, 2, 2, 37, 100}, {6, 4, 2, 37, 90}}},
};
// clang-format on

std::vector<MidiTrack> composeJingle(const Jingle& jingle, uint32_t& endTick) {
    // 96 ticks a beat make 24 ticks a sixteenth.
    constexpr int kSixteenth = kTicksPerBeat / 4;
    // One track is enough for all three instruments, because each event carries its own channel.
    std::vector<MidiTrack> tracks(1);
    MidiTrack& track = tracks[0];
    track.tempo(0, jingle.beatsPerMinute);
    track.timeSignature(0, 4);
    // These settings share tick 0 with the first notes; encode places settings ahead of note
    // starts, so the opening notes already sound with the right instrument and level.
    for (int channel = 0; channel < 3; ++channel) {
        track.program(0, channel, jingle.programs[channel]);
        // The headroom factor turns 110 into 75 in the file.
        track.volume(0, channel, 110);
        // Controller 91 is the reverb send in General MIDI.
        track.control(0, channel, 91, 50);
    }
    // Each note ends 4 ticks early, which separates repeated keys: WELLDONE strikes key 67 at
    // ticks 0, 24 and 48 and releases it at 20, 44 and 68. A length of at least 1 keeps the
    // duration positive; 0 would wrap to a huge unsigned value.
    for (const auto& n : jingle.notes)
        track.note(static_cast<uint32_t>(n.at * kSixteenth),
                   static_cast<uint32_t>(n.length * kSixteenth - 4), n.channel, n.key, n.velocity);
    // WELLDONE's 20 sixteenths give 480 ticks, five beats, or 2.5 seconds at its 120 beats a
    // minute.
    endTick = static_cast<uint32_t>(jingle.sixteenths * kSixteenth);
    return tracks;
}

// The tracks of a file by its name; false if no tune or jingle has that name.
bool composeByName(const char* name, std::vector<MidiTrack>& tracks, uint32_t& endTick) {
    // The comparison is case-sensitive and the loops are searched first, so a name present in both
    // tables would get its loop.
    for (const auto& recipe : kLoops)
        if (std::strcmp(recipe.name, name) == 0) {
            tracks = composeLoop(recipe, endTick);
            return true;
        }
    for (const auto& jingle : kJingles)
        if (std::strcmp(jingle.name, name) == 0) {
            tracks = composeJingle(jingle, endTick);
            return true;
        }
    // The outputs are left untouched here, so the caller must not use them after a false result.
    return false;
}

}  // namespace

// The list of files comes from the sound table, not from the tunes above: a recipe whose name is
// missing there is never written, while a name there without a recipe stops the run. The first
// failure ends the loop, and files written before it stay on the disk.
bool writeMusic(const std::filesystem::path& root, std::string& problem) {
    if (!makeMediumFolder(root / "MIDI", problem)) return false;
    for (const char* name : sound::kMidiFileNames) {
        // Empty slots of the table are null and have no file; they must be skipped before the name
        // reaches strcmp or a string.
        if (!name) continue;
        // Both outputs start fresh for each name, so nothing carries over from the previous file.
        std::vector<MidiTrack> tracks;
        uint32_t endTick = 0;
        if (!composeByName(name, tracks, endTick)) {
            problem = std::string("no tune for ") + name + ".MID";
            return false;
        }
        const auto file = root / "MIDI" / (std::string(name) + ".MID");
        // The same end tick that the composer reported closes every track, which keeps the tracks
        // of a looping tune equally long.
        if (!writeMidiFile(file.string(), tracks, endTick)) {
            problem = file.string() + ": cannot write the file";
            return false;
        }
    }
    return true;
}

}  // namespace vmtool
