// The speech synthesizer's library reached through dlopen, so that the game neither needs its
// headers to build nor the library to run: the few functions of its documented interface are
// declared here.
#include "platform/host/speech_synth.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace platform::speech_synth {
namespace {

// Text becomes samples through a C library bound at run time. The first call to available runs
// load, which resolves the functions, starts the synthesizer, registers collect and picks the
// voice; the outcome is remembered. synthesize then sets the rate and runs the library, which
// hands blocks of samples to collect, and returns what gathered in the shared SynthState.
// waveImage is independent of that state and wraps samples in a WAVE header.
constexpr const char* kLibrary = "libespeak-ng.so.1";
constexpr const char* kVoice = "cmn";
// The library's own constants: synchronous output handed to a callback, UTF-8 text counted
// in characters, the rate parameter, and its success code.
constexpr int kOutputSynchronous = 2;
constexpr int kCharsUtf8 = 1;
constexpr int kPositionCharacter = 1;
constexpr int kParameterRate = 1;
constexpr int kOk = 0;
// Requested rates are clamped to this range: 500 becomes 450 and 10 becomes 80.
constexpr int kSlowest = 80, kFastest = 450;

using SynthCallback = int(short* samples, int count, void* events);
// dlsym checks no types, so each signature here must match the library's C declaration exactly; a
// mismatch would compile and fail only when called.
struct Library {
    int (*initialize)(int output, int bufferMs, const char* path, int options) = nullptr;
    void (*setSynthCallback)(SynthCallback* callback) = nullptr;
    int (*setVoiceByName)(const char* name) = nullptr;
    int (*setParameter)(int parameter, int value, int relative) = nullptr;
    int (*synth)(const void* text, size_t size, unsigned position, int positionType,
                 unsigned endPosition, unsigned flags, unsigned* id, void* userData) = nullptr;
};

// tried separates "not attempted yet" from "attempted and failed", which loaded alone cannot tell.
struct SynthState {
    bool tried = false, loaded = false;
    Library library;
    int rate = 0;
    std::vector<int16_t> collected;
};

SynthState& synthState() {
    static SynthState instance;
    return instance;
}

// The library may call with null samples to mark the end, hence the test. Returning 0 tells it to
// go on; another value would stop the synthesis.
int collect(short* samples, int count, void*) {
    if (samples && count > 0) {
        auto& c = synthState().collected;
        c.insert(c.end(), samples, samples + count);
    }
    return 0;
}

template <typename F>
bool find(void* handle, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

bool load() {
    auto& s = synthState();
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        trace("speech: %s cannot be loaded (%s); the voice is off", kLibrary, dlerror());
        return false;
    }
    Library& l = s.library;
    if (!find(handle, "espeak_Initialize", l.initialize) ||
        !find(handle, "espeak_SetSynthCallback", l.setSynthCallback) ||
        !find(handle, "espeak_SetVoiceByName", l.setVoiceByName) ||
        !find(handle, "espeak_SetParameter", l.setParameter) ||
        !find(handle, "espeak_Synth", l.synth)) {
        trace("speech: %s lacks a function the voice needs; the voice is off", kLibrary);
        return false;
    }
    // The result is the sample rate in Hz, or a negative value on failure, so one number serves as
    // both the status and the rate.
    s.rate = l.initialize(kOutputSynchronous, 0, nullptr, 0);
    if (s.rate <= 0) {
        trace("speech: the synthesizer cannot start; the voice is off");
        return false;
    }
    l.setSynthCallback(collect);
    if (l.setVoiceByName(kVoice) != kOk) {
        trace("speech: the synthesizer has no voice \"%s\"; the voice is off", kVoice);
        return false;
    }
    // The handle stays open for the rest of the run: the library keeps its voice in it.
    return true;
}

// Writes the lowest byte first whatever the host's byte order: 0x01020304 goes out as 04 03 02 01.
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v));
    out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

bool available() {
    auto& s = synthState();
    if (!s.tried) {
        // Set before loading, so a failed attempt is neither repeated nor traced again.
        s.tried = true;
        s.loaded = load();
    }
    return s.loaded;
}

int sampleRate() { return synthState().rate; }

std::vector<int16_t> synthesize(std::string_view textUtf8, int wordsPerMinute) {
    auto& s = synthState();
    if (!available() || textUtf8.empty()) return {};
    s.library.setParameter(kParameterRate, std::clamp(wordsPerMinute, kSlowest, kFastest), 0);
    // The previous call moved this vector out, which leaves its content unspecified; clearing
    // makes it empty for certain.
    s.collected.clear();
    // A string_view need not end in a zero, and the library reads a C string; the size passed
    // below counts that zero.
    const std::string text(textUtf8);
    if (s.library.synth(text.c_str(), text.size() + 1, 0, kPositionCharacter, 0, kCharsUtf8,
                        nullptr, nullptr) != kOk)
        trace("speech: the synthesizer refused a text of %zu bytes", text.size());
    // Output is synchronous, so every block has been collected by now. The explicit move avoids a
    // copy, as a member is not moved on return by itself.
    return std::move(s.collected);
}

std::string waveImage(const std::vector<int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Two samples give 4 data bytes, a size of 40 and an image of 48
    // bytes.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(rate));
    // Bytes per second, at two bytes a sample: 22050 Hz gives 44100.
    put32(out, static_cast<uint32_t>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (int16_t v : samples) put16(out, static_cast<uint16_t>(v));
    return out;
}

}  // namespace platform::speech_synth
