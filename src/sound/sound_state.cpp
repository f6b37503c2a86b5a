// The sound switches and state, and the look-up of sound files on the host.
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_files.h"

namespace sound {

SoundState& soundState() {
    static SoundState instance;
    return instance;
}

void resetSound() { soundState() = SoundState{}; }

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
