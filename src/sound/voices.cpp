// The WAV channel's voices and special sounds, and the jingles they may start.
#include <string>

#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_files.h"
#include "sound/sound_tables.h"

namespace sound {

namespace {

constexpr int kLastJingleK = 3;
constexpr int kSilenceK = -1;  // bgm(100): row 21, silence

void playVoice(int group, int number) {
    const std::string file = voiceFileName(group, number);
    if (file.empty()) {
        platform::trace("SndPlayXa(%d, %d): no such voice", group, number);
        return;
    }
    playWavFile("WAVE\\" + file);
}

// Numbers -1 to 3 go to the MIDI player, not the WAV channel. As -1 lands on row 21, jingles 0 to
// 3 take rows 22 to 25. Other numbers need an entry from specialSoundFile, or are only traced.
void playSpecial(int k) {
    if (k >= kSilenceK && k <= kLastJingleK) {
        midiselect(k + kFirstJingleRow);
        midiplay();
        return;
    }
    const char* file = specialSoundFile(k);
    if (!file) {
        platform::trace("SndPlayXa(-1, %d): no such special sound", k);
        return;
    }
    playWavFile(std::string("WAVE\\") + file);
}

}  // namespace

// A zero soundFlag silences the jingles too. Any negative group means a special sound, not just
// -1.
void SndPlayXa(int group, int number) {
    if (soundState().soundFlag == 0) return;
    if (group >= 0)
        playVoice(group, number);
    else
        playSpecial(number);
}

void sndstop() {
    if (soundState().soundFlag == 1) platform::playWav({});
}

}  // namespace sound
