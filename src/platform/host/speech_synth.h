// The speech synthesizer's library, loaded when first asked for: text in, 16-bit mono samples out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::speech_synth {

constexpr int kDefaultWordsPerMinute = 175;

// Loads the library and chooses its Mandarin voice, once; false (with one trace line saying
// what is missing) when either is not there.
bool available();
// The samples of the text (UTF-8) spoken at the rate, in words per minute; empty when the
// synthesizer is not available or says nothing.
std::vector<int16_t> synthesize(std::string_view textUtf8, int wordsPerMinute);
// Samples per second of what synthesize returns; 0 before the library is loaded.
int sampleRate();
// A RIFF WAVE image of 16-bit mono samples.
std::string waveImage(const std::vector<int16_t>& samples, int rate);

}  // namespace platform::speech_synth
