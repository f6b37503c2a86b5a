// The WAV files of the demo medium: engines, brake, bells, telephones, wind, waves, blows.
#include <cmath>
#include <cstring>
#include <functional>

#include "medium/medium_parts.h"
#include "sound/sound_tables.h"
#include "synth.h"
#include "wav_file.h"

namespace vmtool {

namespace {

using namespace synth;
using Curve = std::function<double(double t)>;

// The gain climbs from 0 to 1 over the first `in` seconds and falls back to 0 over the last `out`
// seconds; the smaller of the two ramps wins. With seconds 1.8 and out 0.3, t = 1.65 gives 0.15 /
// 0.3 = 0.5. Neither ramp time may be zero, since 0 / 0 at an end of the sound would yield NaN.
double fade(double t, double seconds, double in, double out) {
    return std::clamp(std::min(t / in, (seconds - t) / out), 0.0, 1.0);
}

// Firing pulses at a changing rate, rich in harmonics, muffled by the exhaust.
Signal engine(double seconds, const Curve& firingHz, const Curve& level, double roughness,
              double brightnessHz, uint32_t seed) {
    Signal s = silence(seconds);
    Noise noise(seed);
    LowPass exhaust;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        // The phase is summed sample by sample, in cycles rather than radians, so a changing rate
        // bends the pitch smoothly. Computing firingHz(t) * t instead would make the phase leap
        // wherever the rate changes.
        phase += firingHz(t) / kSampleRate;
        // Each cycle starts at 1 and dies away to exp(-6), about 0.002, before jumping back up;
        // that sharp edge supplies the harmonics. The noise in the next line is multiplied by the
        // same pulse, so the roughness comes in bursts with the firing.
        const double pulse = std::exp(-(phase - std::floor(phase)) * 6.0);
        const double x = pulse - 0.3 + roughness * noise.next() * pulse;
        s[i] = static_cast<float>(level(t) * fade(t, seconds, 0.02, 0.3)) *
               exhaust.run(static_cast<float>(x), brightnessHz);
    }
    return s;
}

// The rate is 9 Hz while cranking, leaps to 26 + 22 = 48 Hz at 0.6 s and has settled to about 27
// Hz by the end. The level steps up at the same moment, so both curves must share the 0.6.
Signal engineStarting() {  // the starter cranks, then the engine catches and settles
    return engine(
        1.8, [](double t) { return t < 0.6 ? 9.0 : 26.0 + 22.0 * std::exp(-(t - 0.6) * 2.5); },
        [](double t) { return t < 0.6 ? 0.45 : 1.0; }, 0.3, 1400, 1);
}

// The rate climbs from 30 to 85 Hz in the first second, drops to 50 at the gear change and reaches
// 82 at 1.8 s, while the level sinks steadily from 1 to 0.37.
Signal engineAccelerating() {  // pulling away, with a change of gear
    return engine(
        1.8, [](double t) { return t < 1.0 ? 30.0 + 55.0 * t : 50.0 + 40.0 * (t - 1.0); },
        [](double t) { return 1.0 - 0.35 * t; }, 0.25, 1800, 2);
}

// Both curves are centred on t = 1: the level peaks there at 1.08 while the rate slides from about
// 59 Hz down to about 51. Moving one centre without the other would part the pitch drop from the
// moment of passing.
Signal enginePassing() {  // a car passing by: louder, then lower in pitch as it leaves
    return engine(
        2.0, [](double t) { return 55.0 * (1.0 - 0.08 * std::tanh((t - 1.0) * 4.0)); },
        [](double t) { return 0.08 + std::exp(-std::pow((t - 1.0) / 0.45, 2.0)); }, 0.2, 2200, 3);
}

Signal engineMotorbike() {  // two sharp revs
    return engine(
        1.6,
        [](double t) {
            // Two bell-shaped bumps over a 70 Hz idle: the rate peaks near 140 Hz at 0.4 s and 150
            // Hz at 1.0 s.
            return 70.0 + 70.0 * std::exp(-std::pow((t - 0.4) / 0.15, 2.0)) +
                   80.0 * std::exp(-std::pow((t - 1.0) / 0.2, 2.0));
        },
        [](double) { return 1.0; }, 0.45, 3200, 4);
}

Signal engineTruck() {  // a diesel rumble, then the hiss of the air brake
    Signal s = engine(
        1.8, [](double t) { return 19.0 + 2.0 * std::sin(2 * kPi * 0.8 * t); },
        [](double) { return 1.0; }, 0.8, 650, 5);
    // The hiss has its own noise and is added after engine() has applied its fade, so it needs its
    // own decay: from 0.5 at 1.3 s it is down to about 0.02 at the end.
    Noise noise(55);
    BandPass hiss;
    for (size_t i = sampleAt(1.3); i < s.size(); ++i) {
        const double t = secondsAt(i) - 1.3;
        s[i] += static_cast<float>(0.5 * std::exp(-t / 0.15)) * hiss.run(noise.next(), 4500, 1.0);
    }
    return s;
}

Signal brake() {  // a tyre squeal gliding down, over road noise
    const double seconds = 1.2;
    Signal s = silence(seconds);
    Noise noise(6);
    BandPass road;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        // The squeal falls from 2400 Hz by 300 Hz a second, to about 2040 at the end, with a 40 Hz
        // wobble seven times a second. The phase is in radians here, so sin(3 * phase) below stays
        // locked to it as the third harmonic.
        phase += 2 * kPi * (2400.0 - 300.0 * t + 40.0 * std::sin(2 * kPi * 7 * t)) / kSampleRate;
        const double level = fade(t, seconds, 0.05, 0.35);
        s[i] = static_cast<float>(level * (std::sin(phase) + 0.2 * std::sin(3 * phase))) +
               static_cast<float>(0.4 * level) * road.run(noise.next(), 1200, 2.0);
    }
    return s;
}

Signal schoolChime() {  // four chime strokes
    Signal s = silence(3.2);
    const double notes[] = {659.3, 523.3, 587.3, 392.0};
    // Strokes start at 0, 0.7, 1.4 and 2.1 s, which leaves the last one 1.1 s to ring out.
    for (int k = 0; k < 4; ++k) addBell(s, 0.7 * k, notes[k], 0.8, 0.5);
    return s;
}

// A hammer striking bells quickly, as in electric and telephone bells.
void addRinging(Signal& s, double start, double seconds, double strikesPerSecond,
                const std::vector<double>& bells, double decay) {
    // The count is cut to a whole number: 1.8 s at 18 strikes a second is 32.4, so 32 strikes. The
    // strikes take the bells in turn, and the list must not be empty because its size is the
    // divisor of the remainder.
    const int strikes = static_cast<int>(seconds * strikesPerSecond);
    for (int k = 0; k < strikes; ++k)
        addBell(s, start + k / strikesPerSecond, bells[static_cast<size_t>(k) % bells.size()], 0.6,
                decay);
}

Signal stationBell() {
    Signal s = silence(2.3);
    addRinging(s, 0, 1.8, 18, {1250}, 0.08);
    return s;
}

Signal pirorin() {  // three quick rising beeps
    Signal s = silence(0.5);
    addTone(s, 0.00, 0.09, 1318.5, 1318.5, 0.7);
    addTone(s, 0.10, 0.09, 1568.0, 1568.0, 0.7);
    addTone(s, 0.20, 0.25, 2093.0, 2093.0, 0.7);
    return s;
}

Signal smallBells() {  // a handful of small bells shaken
    Signal s = silence(1.2);
    Noise noise(7);
    const double bells[] = {3800, 4300, 5100};
    for (int k = 0; k < 10; ++k) {
        // Each bell is delayed a little at random so the shaking does not sound mechanical. The
        // time is drawn before the loudness; changing the order of the draws changes the sound.
        const double at = 0.1 * k + 0.03 * (noise.next() + 1);
        addBell(s, at, bells[k % 3], 0.5 + 0.2 * noise.next(), 0.05);
    }
    return s;
}

// A short blow: a noise crack through a band-pass and a body thump gliding down.
Signal blow(double seconds, double crackHz, double crackDecay, double crackLevel, double thumpFrom,
            double thumpTo, double thumpDecay, uint32_t seed) {
    Signal s = silence(seconds);
    Noise noise(seed);
    BandPass crack;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        // The thump's pitch falls towards thumpTo with a time constant of 0.05 s. For punch() that
        // is 150 Hz at first, about 84 after 0.05 s, and then close to 45.
        phase += 2 * kPi * (thumpTo + (thumpFrom - thumpTo) * std::exp(-t / 0.05)) / kSampleRate;
        // Crack and thump decay separately and no closing fade follows, so `seconds` has to be
        // several times the longer decay or the sound ends with a click.
        s[i] = static_cast<float>(crackLevel * std::exp(-t / crackDecay)) *
                   crack.run(noise.next(), crackHz, 1.5) +
               static_cast<float>(std::exp(-t / thumpDecay) * std::sin(phase));
    }
    return s;
}

// The slap is nearly all crack, at level 6 and 1800 Hz. The punch below has a duller, weaker
// crack, but its thump lasts three times as long and sinks to 45 Hz.
Signal slap() { return blow(0.3, 1800, 0.03, 6.0, 200, 120, 0.03, 8); }
Signal punch() { return blow(0.4, 700, 0.02, 2.0, 150, 45, 0.09, 9); }

Signal kick() {  // a whoosh, then the blow lands
    Signal s = silence(0.12);
    Noise noise(10);
    BandPass whoosh;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        // Over 0.12 s the level grows from 0 to 6 and the band's centre rises from 500 to 2500 Hz,
        // so the rush peaks just where the blow is joined on.
        s[i] =
            static_cast<float>(6.0 * t / 0.12) * whoosh.run(noise.next(), 500 + 2000 * t / 0.12, 2);
    }
    const Signal hit = blow(0.35, 1200, 0.02, 3.0, 110, 40, 0.1, 11);
    s.insert(s.end(), hit.begin(), hit.end());
    return s;
}

Signal burner() {  // a gas burner's roar with its flicker
    const double seconds = 2.0;
    Signal s = silence(seconds);
    // The flicker draws on a second noise source so that it stays independent of the roar it
    // modulates. A low-pass at 8 Hz leaves very little of the noise, hence the factor 4.0 below.
    Noise noise(12), flickerNoise(13);
    LowPass roar, flicker;
    BandPass body;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        const float x = roar.run(noise.next(), 900);
        const double level =
            fade(t, seconds, 0.08, 0.3) * (0.8 + 4.0 * flicker.run(flickerNoise.next(), 8));
        s[i] = static_cast<float>(level) * (x + body.run(x, 250, 0.7));
    }
    return s;
}

Signal wind() {  // gusts through a band-pass that wanders
    const double seconds = 2.8;
    Signal s = silence(seconds);
    Noise noise(14);
    BandPass howl;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        // Two sines of unrelated rates keep the wandering from sounding regular. Together they
        // move the centre by at most 370 Hz, so it stays between 130 and 870 and never reaches
        // zero.
        const double centre =
            500 + 250 * std::sin(2 * kPi * 0.35 * t) + 120 * std::sin(2 * kPi * 0.9 * t);
        const double gust = 0.4 + 0.6 * (0.5 + 0.5 * std::sin(2 * kPi * 0.4 * t - 1.0));
        s[i] = static_cast<float>(gust * fade(t, seconds, 0.5, 0.5)) *
               howl.run(noise.next(), centre, 3);
    }
    return s;
}

Signal waves() {  // two waves swelling, breaking and drawing back
    const double seconds = 3.6;
    Signal s = silence(seconds);
    Noise noise(15);
    LowPass first, second;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        double swell = 0;
        for (double at : {0.9, 2.6}) {
            const double d = t - at;
            // Each wave rises as a bell curve and falls as a slower exponential. Both halves equal
            // 1 at d = 0, so they meet without a jump.
            swell += d < 0 ? std::exp(-d * d / 0.25) : std::exp(-d / 0.7);
        }
        // Louder water is also brighter. The first wave's tail lifts the sum to about 1.09 at the
        // second crest, so the cap is needed to hold the cutoff at 2750 Hz.
        const double cutoff = 250 + 2500 * std::min(1.0, swell);
        const float x = second.run(first.run(noise.next(), cutoff), cutoff);
        s[i] = static_cast<float>((0.15 + swell) * fade(t, seconds, 0.3, 0.4)) * x;
    }
    return s;
}

Signal footsteps() {
    Signal s = silence(2.0);
    for (int k = 0; k < 5; ++k) {
        // A seed of its own gives each step slightly different noise.
        const Signal step =
            blow(0.12, 1500, 0.03, 1.5, 90, 60, 0.04, 16 + static_cast<uint32_t>(k));
        const size_t at = sampleAt(0.15 + 0.38 * k);
        // Steps are mixed in by adding, and the bound on s keeps a step that starts late from
        // writing past the end.
        for (size_t i = 0; i < step.size() && at + i < s.size(); ++i) s[at + i] += step[i];
    }
    return s;
}

Signal telephoneBell() {  // two rings of a desk telephone's bell
    Signal s = silence(2.6);
    for (double at : {0.0, 1.3}) addRinging(s, at, 0.9, 20, {1100, 1400}, 0.12);
    return s;
}

Signal electronicRing() {  // a warbling electronic ringer, twice
    const double seconds = 2.6;
    Signal s = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = secondsAt(i);
        // Two rings of one second with a pause of 0.4 s. The phase keeps running through the
        // pause, and the pitch changes between 1000 and 1300 Hz every 1/32 s without breaking the
        // wave.
        const bool on = t < 1.0 || (t >= 1.4 && t < 2.4);
        const double hz = std::fmod(t * 16, 1.0) < 0.5 ? 1000 : 1300;
        phase += 2 * kPi * hz / kSampleRate;
        if (on) s[i] = static_cast<float>(std::sin(phase) + std::sin(3 * phase) / 9);
    }
    return s;
}

// The 0.18 s hold three strikes: low, high, low. Scaling both bells by the same pitch keeps the
// interval between them.
Signal ringPiece(double pitch) {  // a short piece of ringing, for the random ringing
    Signal s = silence(0.25);
    addRinging(s, 0, 0.18, 20, {1100 * pitch, 1400 * pitch}, 0.05);
    return s;
}

Signal hangUp() {  // the receiver's click, then the busy tone
    Signal s = blow(0.1, 2500, 0.01, 3.0, 300, 200, 0.01, 17);
    // The click lasts only 0.1 s, so the signal is lengthened with silence before the tones are
    // added; the last pair ends at 1.9 s.
    s.resize(sampleAt(2.0), 0.0f);
    for (int k = 0; k < 4; ++k) {
        addTone(s, 0.3 + 0.45 * k, 0.25, 480, 480, 0.4);
        addTone(s, 0.3 + 0.45 * k, 0.25, 620, 620, 0.4);
    }
    return s;
}

struct EffectRecipe {
    const char* file;
    Signal (*make)();
    // The level handed to toPcm. The default stays below the 16-bit limit of 32767, and the
    // piercing electronic beeps are given less.
    int peak = 26000;
};

// Files are found here by name, so the order is free, but each name in the engine's sound tables
// needs an entry. The lambdas must not capture anything, or they could not become plain function
// pointers.
const EffectRecipe kEffects[] = {
    {"ENGINE1.WAV", engineStarting},
    {"ENGINE2.WAV", engineAccelerating},
    {"ENGINE3.WAV", enginePassing},
    {"ENGINE4.WAV", engineMotorbike},
    {"ENGINE5.WAV", engineTruck},
    {"BRAKE.WAV", brake},
    {"SCHOOL.WAV", schoolChime},
    {"STATION.WAV", stationBell},
    {"PIRORIN.WAV", pirorin, 14000},
    {"SUZU.WAV", smallBells},
    {"BINTA.WAV", slap},
    {"PUNCH.WAV", punch},
    {"KICK.WAV", kick},
    {"BURNER.WAV", burner},
    {"WIND.WAV", wind},
    {"SHIOSAI.WAV", waves},
    {"ASHIOTO.WAV", footsteps},
    {"PHONE1.WAV", telephoneBell},
    {"PHONE2.WAV", electronicRing, 14000},
    {"PHONE30.WAV", [] { return ringPiece(1.0); }},
    {"PHONE31.WAV", [] { return ringPiece(1.06); }},
    {"PHONE32.WAV", [] { return ringPiece(0.95); }},
    {"PHONE4.WAV", hangUp, 18000},
};

// A sound is computed only once its name has matched, and the comparison is case-sensitive. On
// failure `problem` tells an unwritable file from a name without a recipe.
bool writeEffect(const std::filesystem::path& folder, const char* file, std::string& problem) {
    for (const auto& recipe : kEffects) {
        if (std::strcmp(recipe.file, file) != 0) continue;
        const auto path = folder / file;
        if (writeWavMono16(path.string(), kSampleRate, toPcm(recipe.make(), recipe.peak)))
            return true;
        problem = path.string() + ": cannot write the file";
        return false;
    }
    problem = std::string("no sound for ") + file;
    return false;
}

}  // namespace

// The engine's tables, not kEffects, decide which files are written. The first failure stops the
// work and leaves the files already written; fixed seeds make a repeated run compute the same
// sounds.
bool writeSoundEffects(const std::filesystem::path& root, std::string& problem) {
    const auto folder = root / "WAVE";
    if (!makeMediumFolder(folder, problem)) return false;
    for (const char* file : sound::kSpecialSoundFiles)
        if (!writeEffect(folder, file, problem)) return false;
    for (const auto& entry : sound::kEffectCodeFiles)
        if (!writeEffect(folder, entry.file, problem)) return false;
    return true;
}

}  // namespace vmtool
