// The music channel: rows, the bgm command with its jingle pause, and the repetition.
#include <algorithm>

#include "core/folders.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_files.h"
#include "sound/sound_tables.h"

namespace sound {

namespace {

constexpr uint32_t kJinglePauseMs = 5000;

}  // namespace

void midiselect(int row) {
    auto& s = soundState();
    if (row == s.currentRow) {
        s.sameRow = true;
        return;
    }
    const MusicRow* entry = musicRow(row);
    if (!entry) {
        platform::trace("midiselect(%d): no such music row", row);
        // Counts as no change, so that the midiplay of the pair leaves the tune alone.
        s.sameRow = true;
        return;
    }
    s.sameRow = false;
    midistop();
    s.currentRow = row;
    soundState().loopMusic = row < kFirstOnceRow ? 1 : 0;
    if (entry->file != 0 && entry->file != s.currentFile) {
        s.path = core::folders().musicSourceDir + "\\MIDI\\" + midiFileName(entry->file) + ".MID";
        platform::trace("%s", s.path.c_str());
    }
    s.currentFile = entry->file;
}

void midiplay() {
    auto& s = soundState();
    if (s.sameRow || s.currentFile == 0) return;
    platform::musicClose();
    if (const auto host = soundFile(s.path); host && platform::musicOpen(*host))
        platform::musicPlay(soundState().loopMusic != 0);
    s.playing = true;
}

void midistop() {
    auto& s = soundState();
    if (!s.playing) return;
    platform::musicClose();
    s.playing = false;
    s.sameRow = false;
}

void bgm(int n) {
    platform::trace("bgm(%d)", n);
    auto& s = soundState();
    if (n < 0 || s.musicFlag == 0) {
        midistop();
        sndstop();
        s.currentRow = -1;
        s.lastBgm = -1;
        return;
    }
    if (n < kFirstPausedBgm) {
        if (!musicRow(n)) {
            platform::trace("bgm(%d): no such music row", n);
            return;
        }
        midiselect(n);
        midiplay();
        s.lastBgm = n;
        return;
    }
    if (n > kLastPausedBgm) {
        platform::trace("bgm(%d): no such jingle or sound", n);
        return;
    }
    midistop();
    SndPlayXa(-1, n - 101);
    platform::sleepMs(kJinglePauseMs);
    if (s.lastBgm >= 0) {
        s.currentRow = -1;
        midiselect(s.lastBgm);
        midiplay();
    }
}

void onMusicNotify(int code) {
    auto& s = soundState();
    if (code != platform::kMciNotifySuccessful || soundState().loopMusic == 0 || !s.playing) return;
    const int row = s.currentRow;
    s.currentRow = -1;
    s.currentFile = -1;
    midiselect(row);
    midiplay();
}

void setvolume(int v) {
    v = std::clamp(v, 0, 127);
    soundState().volume = static_cast<int16_t>(v);
    // A fade that only stored its value would leave the tune at full volume; the player
    // hears it fade. Each newly opened tune starts at full volume again.
    platform::setMusicVolume(v);
}

void volumefade() {
    for (int v = 127; v >= 1; v -= 2) setvolume(v);
}

}  // namespace sound
