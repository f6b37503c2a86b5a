// The sound switches and state, and the look-up of sound files on the host.
#include "core/state_registry.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_files.h"

namespace sound {

SoundState& soundState() {
    static SoundState instance;
    return instance;
}

void resetSound() { soundState() = SoundState{}; }

// Which files were already reported missing goes back with a restore, so that a replay
// reports what the first run did, but two states that differ only there are the same state.
void hashState(core::StateHasher& h, const SoundState& s) {
    for (int v : {s.musicFlag, s.soundFlag, s.currentRow, s.currentFile, s.lastBgm}) h.value(v);
    h.value(s.sameRow);
    h.value(s.playing);
    h.text(s.path);
    h.value(s.volume);
    h.value(s.loopMusic);
}

template <class Io, class State>
void persistSound(Io& io, State& s) {
    io.values(s.musicFlag, s.soundFlag, s.currentRow, s.currentFile, s.lastBgm, s.sameRow,
              s.playing, s.volume, s.loopMusic);
    io.text(s.path);
}

void writeState(core::StateWriter& w, const SoundState& s) {
    persistSound(w, s);
    w.texts(s.reportedMissing);
}

void readState(core::StateReader& r, SoundState& s) {
    persistSound(r, s);
    std::vector<std::string> missing;
    r.texts(missing);
    s.reportedMissing = {missing.begin(), missing.end()};
}

namespace {

// A tune cannot be copied: when the restored one is not the one that plays, it is opened
// again from its beginning, as a load starts its music.
void putSound(SoundState& live, const SoundState& copy) {
    const bool sameTune = live.playing == copy.playing && live.currentFile == copy.currentFile &&
                          live.path == copy.path;
    const bool sameVolume = live.volume == copy.volume;
    live = copy;
    if (!sameTune) {
        platform::musicClose();
        if (live.playing && live.currentFile != 0)
            if (const auto host = soundFile(live.path); host && platform::musicOpen(*host))
                platform::musicPlay(live.loopMusic != 0);
    }
    if (!sameTune || !sameVolume) platform::setMusicVolume(live.volume);
}

SoundState takeSound(const SoundState& s) { return s; }

[[maybe_unused]] const bool entered =
    core::enterCoursePart<&soundState, SoundState, takeSound, putSound>(
        "sound.state", core::StateFloor::Sound, resetSound);

}  // namespace

void switchesOn() {
    soundState().musicFlag = 1;
    soundState().soundFlag = 1;
}

std::optional<std::string> soundFile(const std::string& windowsPath) {
    const auto host = platform::hostPath(windowsPath);
    if (host && platform::fileStamp(*host)) return host;
    // A scene may ask for the same missing voice again and again: say it once.
    if (soundState().reportedMissing.insert(windowsPath).second)
        platform::trace("%s: sound file not found; playing nothing", windowsPath.c_str());
    return std::nullopt;
}

void playWavFile(const std::string& windowsPath) {
    const auto host = soundFile(windowsPath);
    platform::playWav(host ? *host : std::string());
}

}  // namespace sound
