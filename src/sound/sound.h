// The game's two sound channels: background music by row, and one WAV effect or voice.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace sound {

// The switches and the music channel's state, one instance.
struct SoundState {
    int musicFlag = 1;      // 0: every bgm stops both channels
    int soundFlag = 1;      // 0: no effects, voices or special sounds
    int currentRow = 0;     // music row last selected, -1 = none
    int currentFile = 0;    // MIDI file number of the current row, 0 = none
    int lastBgm = -1;       // row of the last bgm below 100: resumed after a bgm jingle
    bool sameRow = false;   // the last midiselect asked for the row already current
    bool playing = false;   // a tune was opened and started and not closed since
    std::string path;       // Windows path of the current row's MIDI file
    int16_t volume = 127;   // set by the music fades
    int32_t loopMusic = 1;  // the current row starts again when its tune ends
    std::set<std::string> reportedMissing;  // sound files already traced as missing
};

SoundState& soundState();
// Back to the start state: both switches on, no tune, row 0.
void resetSound();
// Music and sound switched on (game start, after a load, before an ending).
void switchesOn();

// Music row n (-1: silence both channels; 100 to 112: a jingle or sound, a 5-second
// standstill, then the previous row again).
void bgm(int n);
// Effect number 1 to 26 of the script's EFFECT command.
void effect(int n);
// group 0 to 11: voice line number (0 to 999) of that speaker; group -1: special sound k.
void SndPlayXa(int group, int number);
// Stops the effect or voice that plays.
void sndstop();
// Plays the WAV effect of a code; a code outside the table stops the WAV channel.
void seplay(int code);
// Makes a music row current; midiplay then starts it unless it already was current.
void midiselect(int row);
void midiplay();
void midistop();
void setvolume(int v);
void volumefade();

// MM_MCINOTIFY: a looping row whose tune ended starts again from its beginning.
void onMusicNotify(int code);

}  // namespace sound
