// The sound tables: music rows, MIDI files, voice groups, special sounds and effect codes.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace sound {

struct MusicRow {
    const char* name;  // shown by the music test (UTF-8)
    int file;          // MIDI file number, 0 = silence
};

// Rows below kFirstOnceRow loop; from it on they play once.
constexpr int kFirstOnceRow = 21;
constexpr int kTelephoneRow = 21;  // the silence while a telephone rings
constexpr int kFirstJingleRow = 22;
// BGM numbers from kFirstPausedBgm on play special sound n - 101 (100: none) over a pause.
constexpr int kFirstPausedBgm = 100;
constexpr int kLastPausedBgm = 112;  // 101 + the last special sound (11)

inline constexpr std::array<MusicRow, 26> kMusicRows = {{
    {"Opening", 1},   {"Opening", 1},  {"梦", 16},       {"平时", 12},     {"JazzBar", 6},
    {"噱头接触", 3},  {"我喜欢你", 8}, {"Action", 2},    {"悲剧", 7},      {"气球", 17},
    {"意外事故", 18}, {"救出", 9},     {"快乐结局", 20}, {"悲伤结局", 19}, {"新井", 4},
    {"中本", 10},     {"志村", 5},     {"谷", 13},       {"安田", 14},     {"横山", 15},
    {"西川", 11},     {"电话", 0},     {"贝鲁桥1", 21},  {"贝鲁桥2", 22},  {"贝鲁桥3", 23},
    {"贝鲁桥4", 24},
}};

// MIDI file names by number; index 0 is the silence of file number 0.
inline constexpr std::array<const char*, 25> kMidiFileNames = {
    nullptr,  "OPENING",  "ACTION",  "GAG",   "ARAI",     "SHIMURA", "JAZZ",
    "HIGEKI", "KIMI",     "KYU",     "NAKA",  "NISHIKA",  "NITI",    "TANI",
    "YASUDA", "YOKOYAMA", "YUME",    "KIKYU", "ACCIDENT", "BADEND",  "HAPPY",
    "TENKAN", "WELLDONE", "SHIPPAI", "SHOCK",
};

// Voice groups: the capital letter of a message marker is 'A' + group; each has voice lines
// 0 to kLastVoiceNumber.
constexpr int kLastVoiceNumber = 999;
inline constexpr std::array<const char*, 12> kVoiceGroupNames = {
    "KA", "SN", "MS", "YT", "MY", "MN", "YM", "RT", "MK", "MI", "SI", "SS",
};

// The WAV files of the special sounds k = 4 to 11 (k = 0 to 3 are jingle rows 22 to 25).
constexpr int kFirstSpecialWav = 4;
inline constexpr std::array<const char*, 8> kSpecialSoundFiles = {
    "ENGINE1.WAV", "ENGINE2.WAV", "ENGINE3.WAV", "ENGINE4.WAV",
    "ENGINE5.WAV", "BRAKE.WAV",   "SCHOOL.WAV",  "STATION.WAV",
};

struct EffectCodeFile {
    int code;
    const char* file;
};
inline constexpr std::array<EffectCodeFile, 15> kEffectCodeFiles = {{
    {35, "PIRORIN.WAV"},
    {36, "SUZU.WAV"},
    {40, "BINTA.WAV"},
    {41, "PUNCH.WAV"},
    {42, "KICK.WAV"},
    {43, "BURNER.WAV"},
    {44, "WIND.WAV"},
    {45, "SHIOSAI.WAV"},
    {46, "ASHIOTO.WAV"},
    {47, "PHONE1.WAV"},
    {48, "PHONE2.WAV"},
    {49, "PHONE30.WAV"},
    {50, "PHONE31.WAV"},
    {51, "PHONE32.WAV"},
    {52, "PHONE4.WAV"},
}};

// The code of each effect number 1 to 26: 0 to 11 are special sounds, the rest WAV codes.
inline constexpr std::array<int, 26> kEffectCodes = {
    4, 5, 6, 7, 8, 9, 46, 46, 43, 44, 45, 40, 41, 42, 10, 11, 47, 48, 49, 52, 35, 36, 0, 1, 2, 3,
};

// Bounded look-ups: nullptr or nullopt for anything outside its table.
const MusicRow* musicRow(int row);
const char* midiFileName(int file);
const char* voiceGroupName(int group);
// The file a voice line plays, "MS105.WAV" for group 2 and number 105; empty when the group
// or the number is outside the tables.
std::string voiceFileName(int group, int number);
const char* specialSoundFile(int k);
const char* effectCodeFile(int code);
std::optional<int> effectCode(int effectNumber);

}  // namespace sound
