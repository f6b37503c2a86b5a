// Small sound-synthesis helpers for the media vmtool writes: noise, filters, bells, tones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vmtool::synth {

constexpr int kSampleRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

Signal silence(double seconds);
size_t sampleAt(double seconds);
double secondsAt(size_t sample);

// White noise in [-1, 1], the same for the same seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    float next();

private:
    uint32_t state_;
};

// One-pole low-pass filter.
class LowPass {
public:
    float run(float x, double cutoffHz);

private:
    float y_ = 0;
};

// Resonant band-pass (a two-pole resonator) whose centre may move sample by sample.
class BandPass {
public:
    float run(float x, double centreHz, double q);

private:
    double y1_ = 0, y2_ = 0;
};

// A struck bell or chime: inharmonic partials decaying exponentially, mixed into the signal.
void addBell(Signal& signal, double start, double frequency, double level, double decaySeconds);
// A sine tone with a linear glide and an attack/release envelope, mixed into the signal.
void addTone(Signal& signal, double start, double seconds, double fromHz, double toHz,
             double level);

// Removes any DC offset, ramps the ends, scales the loudest sample to `peak` and converts
// to 16-bit. Pure tones take a lower peak than noises to sound about as loud.
std::vector<int16_t> toPcm(const Signal& signal, int peak = 26000);

}  // namespace vmtool::synth
