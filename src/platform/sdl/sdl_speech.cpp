// The real backend's voice. The text is synthesized whole before it plays: a page takes the
// synthesizer a small part of the time it takes to speak.
#include "platform/sdl/sdl_speech.h"

#include <string>

#include "platform/host/speech_synth.h"
#include "platform/sdl/sdl_audio.h"

namespace platform::sdl_speech {
namespace {

struct SpeechState {
    int wordsPerMinute = speech_synth::kDefaultWordsPerMinute;
};

SpeechState& speechState() {
    static SpeechState instance;
    return instance;
}

}  // namespace

bool available() { return speech_synth::available(); }

void speak(std::string_view textUtf8) {
    sdl_audio::stopSpeech();
    if (!available()) return;
    const auto samples = speech_synth::synthesize(textUtf8, speechState().wordsPerMinute);
    if (!samples.empty())
        sdl_audio::playSpeech(speech_synth::waveImage(samples, speech_synth::sampleRate()));
}

void stop() { sdl_audio::stopSpeech(); }

void setRate(int wordsPerMinute) { speechState().wordsPerMinute = wordsPerMinute; }

}  // namespace platform::sdl_speech
