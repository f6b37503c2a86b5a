// Sound-synthesis helpers: noise, filters, bells and tones.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace vmtool::synth {

Signal silence(double seconds) { return Signal(sampleAt(seconds), 0.0f); }
// Negative times give sample 0, since converting a negative double to an unsigned type is
// undefined. Fractions of a sample are dropped.
size_t sampleAt(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kSampleRate);
}
double secondsAt(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

// A linear congruential generator: the same starting state gives the same noise. Reading the state
// as signed and dividing by 2^31 gives values from -1 to 1.
float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<int32_t>(state_)) / 2147483648.0f;
}

// A one-pole filter that moves a part of the way to the input at each sample. The cutoff is given
// per call, so it can sweep while the state carries on.
float LowPass::run(float x, double cutoffHz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    y_ += static_cast<float>(a) * (x - y_);
    return y_;
}

float BandPass::run(float x, double centreHz, double q) {
    const double w = 2.0 * kPi * centreHz / kSampleRate;
    // A pole radius below 1 keeps the resonance decaying; a higher q brings it nearer 1 and
    // narrows the band. q must not be 0.
    const double r = std::exp(-w / (2.0 * q));
    const double y = (1.0 - r) * x + 2.0 * r * std::cos(w) * y1_ - r * r * y2_;
    // The older output is saved first, or both would hold the new one.
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void addBell(Signal& signal, double start, double frequency, double level, double decaySeconds) {
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.5, 0.7}, {2.76, 0.35, 0.5}, {5.4, 0.2, 0.3}, {8.93, 0.1, 0.2}};
    const size_t first = sampleAt(start);
    // After five decay times the slowest partial is down to e^-5, under 1% of its start.
    const size_t last = std::min(signal.size(), sampleAt(start + decaySeconds * 5));
    for (size_t i = first; i < last; ++i) {
        const double t = secondsAt(i - first);
        double value = 0;
        // Partials at or above half the sample rate are left out, as they would fold back as false
        // lower tones.
        for (const auto& p : kPartials)
            if (frequency * p.ratio < kSampleRate / 2.0)
                value += p.level * std::exp(-t / (decaySeconds * p.decay)) *
                         std::sin(2.0 * kPi * frequency * p.ratio * t);
        // Added to what the signal holds, with a 0.5 ms rise against a click.
        signal[i] += static_cast<float>(level * value * std::min(1.0, t * 2000.0));
    }
}

void addTone(Signal& signal, double start, double seconds, double fromHz, double toHz,
             double level) {
    const size_t first = sampleAt(start);
    const size_t count = sampleAt(seconds);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < signal.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        // The phase is summed step by step, so the pitch glides without jumps.
        phase += 2.0 * kPi * (fromHz + (toHz - fromHz) * progress) / kSampleRate;
        const double t = secondsAt(i);
        // Rises over 5 ms and falls over the last 20 ms.
        const double envelope = std::min({1.0, t / 0.005, (seconds - t) / 0.02});
        signal[first + i] += static_cast<float>(level * envelope * std::sin(phase));
    }
}

std::vector<int16_t> toPcm(const Signal& signal, int peak) {
    // A DC blocker first: pulse trains and filtered noise carry an offset that would click.
    Signal clean(signal.size());
    float previousIn = 0, previousOut = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        previousOut = signal[i] - previousIn + 0.995f * previousOut;
        previousIn = signal[i];
        clean[i] = previousOut;
    }
    // Short ramps at both ends, so that no sound starts or stops with a click.
    const size_t rampIn = sampleAt(0.002), rampOut = sampleAt(0.02);
    for (size_t i = 0; i < clean.size(); ++i) {
        const size_t fromEnd = clean.size() - 1 - i;
        if (i < rampIn) clean[i] *= static_cast<float>(i) / static_cast<float>(rampIn);
        if (fromEnd < rampOut)
            clean[i] *= static_cast<float>(fromEnd) / static_cast<float>(rampOut);
    }
    // Measured after the ramps, so the loudest remaining sample reaches peak: 0.5 with a peak of
    // 20000 scales by 40000. The tiny floor avoids dividing by zero on silence. The peak must fit
    // 16 bits.
    float loudest = 1e-6f;
    for (float s : clean) loudest = std::max(loudest, std::fabs(s));
    const float scale = static_cast<float>(peak) / loudest;
    std::vector<int16_t> pcm(clean.size());
    for (size_t i = 0; i < clean.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(clean[i] * scale));
    return pcm;
}

}  // namespace vmtool::synth
