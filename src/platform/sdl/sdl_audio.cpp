// SDL2_mixer sound: one reserved WAV channel and the music device, MIDI through FluidSynth.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/host/midi_check.h"
#include "platform/platform.h"
#include "platform/sdl/synth_voice.h"
#include "platform/sdl/tune_watch.h"

namespace platform::sdl_audio {

namespace {

constexpr int kWavChannel = 0;
constexpr int kSpeechChannel = 1, kChannels = 2;
constexpr int kOutputRate = 44100;
constexpr int kOutputChunk = 2048;
// Far beyond any tune of the game; a larger file is refused before it is read.
constexpr size_t kLargestTune = 4u << 20;

// General MIDI soundfonts of Debian's packages, the smallest first, separated by semicolons
// as SDL_SOUNDFONTS is.
constexpr std::string_view kSoundFonts =
    "/usr/share/sounds/sf2/TimGM6mb.sf2;"
    "/usr/share/sounds/sf2/FluidR3_GM.sf2;"
    "/usr/share/sounds/sf2/default-GM.sf2;"
    "/usr/share/soundfonts/default.sf2";

struct AudioState {
    bool opened = false;
    Mix_Chunk* wav = nullptr;
    Mix_Chunk* speech = nullptr;
    Mix_Music* music = nullptr;
    std::string musicFile;
    // The checked file the open tune was loaded from; the mixer may read it while it plays.
    std::vector<uint8_t> musicBytes;
    uint32_t passMs = 0;  // one pass of the open tune
    TuneWatch watch;      // written before a play starts, read on the audio thread at its end
    // Set around every halt: the mixer calls the finished hook for a halt too, and a halt
    // must never look like the tune's natural end.
    std::atomic<bool> halting{false};
    bool soundFont = false;          // a soundfont file the synthesizer can load exists
    std::set<std::string> reported;  // files already traced as unplayable
};

AudioState& audio() {
    static AudioState instance;
    return instance;
}

void traceOnce(const std::string& file, const char* what, const char* why) {
    if (audio().reported.insert(file).second) trace("%s: cannot %s: %s", file.c_str(), what, why);
}

void traceOnce(const std::string& file, const char* what) { traceOnce(file, what, Mix_GetError()); }

// Runs on the audio thread (the end of the passes) or inside Mix_HaltMusic (halt). A tune
// that stopped before it could have played is no end: its event says so.
void SDLCALL onMusicFinished() {
    if (audio().halting.load()) return;
    SDL_Event event{};
    event.type = musicEndEventType();
    event.user.code = audio().watch.playedToItsEnd(SDL_GetTicks()) ? 0 : 1;
    SDL_PushEvent(&event);
}

// The first file of a semicolon-separated list that exists.
std::optional<std::string> firstExistingFile(std::string_view list) {
    std::error_code ec;
    for (size_t at = 0; at <= list.size();) {
        const size_t end = std::min(list.find(';', at), list.size());
        std::string file(list.substr(at, end - at));
        if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return file;
        at = end + 1;
    }
    return std::nullopt;
}

// Names the soundfont for the synthesizer; false when there is none to load.
bool pinSoundFont() {
    if (const char* chosen = std::getenv("SDL_SOUNDFONTS"); chosen && *chosen) {
        // SDL_mixer reads the variable itself.
        if (firstExistingFile(chosen)) return true;
        trace("audio: no file named in SDL_SOUNDFONTS exists; music stays silent");
        return false;
    }
    if (const auto font = firstExistingFile(kSoundFonts)) {
        Mix_SetSoundFonts(font->c_str());
        return true;
    }
    trace(
        "audio: no General MIDI soundfont found (install timgm6mb-soundfont or set "
        "SDL_SOUNDFONTS); music stays silent");
    return false;
}

// The tune's bytes when it is one the synthesizer plays to its end; otherwise traced once and
// left closed, as a missing file is.
std::optional<MidiCheck> readTune(const std::string& file, std::vector<uint8_t>& bytes) {
    if (const ReadStatus read = readHostFile(file, kLargestTune, bytes); read != ReadStatus::Ok) {
        traceOnce(file, "open the music", (std::string("the file ") + describe(read)).c_str());
        return std::nullopt;
    }
    MidiCheck check = checkMidi(bytes);
    if (!check.playable()) {
        const std::string why = "not a playable MIDI file (" + check.problem + "); playing nothing";
        traceOnce(file, "open the music", why.c_str());
        return std::nullopt;
    }
    return check;
}

void haltMusic() {
    audio().halting = true;
    Mix_HaltMusic();
    audio().halting = false;
    // A natural end that raced the halt may already be queued; it belongs to the old tune.
    SDL_FlushEvent(musicEndEventType());
}

}  // namespace

uint32_t musicEndEventType() {
    static const uint32_t type = SDL_RegisterEvents(1);
    return type;
}

void open() {
    auto& a = audio();
    if (a.opened) return;
    musicEndEventType();
    a.soundFont = pinSoundFont();
    synth_voice::capture();
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, 2, kOutputChunk) != 0) {
        trace("audio: cannot open the audio device: %s; the game stays silent", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_HookMusicFinished(onMusicFinished);
    a.opened = true;
}

void close() {
    auto& a = audio();
    if (!a.opened) return;
    playWav({});
    stopSpeech();
    musicClose();
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    a.opened = false;
}

void playWav(const std::string& hostFile) {
    auto& a = audio();
    if (!a.opened) return;
    Mix_HaltChannel(kWavChannel);
    if (a.wav) Mix_FreeChunk(a.wav);
    a.wav = nullptr;
    if (hostFile.empty()) return;
    a.wav = Mix_LoadWAV(hostFile.c_str());
    if (!a.wav) {
        traceOnce(hostFile, "play the sound");
        return;
    }
    Mix_PlayChannel(kWavChannel, a.wav, 0);
}

bool wavPlaying() { return audio().opened && Mix_Playing(kWavChannel) != 0; }

void stopSpeech() {
    auto& a = audio();
    if (!a.opened) return;
    Mix_HaltChannel(kSpeechChannel);
    if (a.speech) Mix_FreeChunk(a.speech);
    a.speech = nullptr;
}

void playSpeech(const std::string& waveImage) {
    auto& a = audio();
    stopSpeech();
    if (!a.opened) return;
    a.speech =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(waveImage.data(), static_cast<int>(waveImage.size())), 1);
    if (!a.speech) {
        trace("speech: the mixer cannot play the voice: %s", Mix_GetError());
        return;
    }
    Mix_PlayChannel(kSpeechChannel, a.speech, 0);
}

bool musicOpen(const std::string& hostFile) {
    auto& a = audio();
    musicClose();
    if (!a.opened) return false;
    // The synthesizer plays a tune without any soundfont too: silence, for the price of
    // setting it up and a few percent of a core for its effects. Such a tune is left closed,
    // as one that cannot be opened.
    if (!a.soundFont && Mix_HasMusicDecoder("FLUIDSYNTH")) return false;
    const auto check = readTune(hostFile, a.musicBytes);
    if (!check) return false;
    a.musicFile = hostFile;
    a.passMs = check->durationMs;
    SDL_RWops* tune = SDL_RWFromConstMem(a.musicBytes.data() + check->fileOffset,
                                         static_cast<int>(check->fileSize));
    a.music = Mix_LoadMUSType_RW(tune, MUS_MID, 1);
    synth_voice::report(hostFile);
    if (!a.music) {
        traceOnce(hostFile, "open the music");
        a.musicBytes.clear();
        return false;
    }
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    return true;
}

void musicPlay(bool loop) {
    auto& a = audio();
    if (!a.music) return;
    // A looping row loops inside the mixer, with no gap at the wrap; what the game would
    // do on the end notification (open the same tune again, play it from its start) is
    // what the player hears either way.
    a.watch.started(SDL_GetTicks(), a.passMs);
    if (Mix_PlayMusic(a.music, loop ? kLoopPasses : 1) != 0)
        traceOnce(a.musicFile, "play the music");
}

void musicClose() {
    auto& a = audio();
    if (!a.music) return;
    haltMusic();
    Mix_FreeMusic(a.music);
    a.music = nullptr;
    a.musicBytes.clear();
    synth_voice::report(a.musicFile);
}

bool naturalMusicEnd(const SDL_UserEvent& end) {
    if (end.code == 0) return true;
    auto& a = audio();
    synth_voice::report(a.musicFile);
    traceOnce(a.musicFile, "play the music", "it stopped without playing; playing nothing");
    // Left open and silent: the game takes it for a tune that plays on.
    return false;
}

void setMusicVolume(int volume) {
    if (!audio().opened) return;
    const int clamped = volume < 0 ? 0 : (volume > 127 ? 127 : volume);
    Mix_VolumeMusic(clamped * MIX_MAX_VOLUME / 127);
}

}  // namespace platform::sdl_audio
