// Bounded look-ups in the sound tables.
#include "sound/sound_tables.h"

#include <cstdio>

namespace sound {

namespace {

// Looks up the sound tables by number and answers nullptr, nullopt or an empty string for a number
// outside them. The lookups by position share entryOrNull, which checks the index before touching
// the table.
template <class Array>
auto entryOrNull(const Array& table, int index) -> const typename Array::value_type* {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<size_t>(index)];
}

}  // namespace

const MusicRow* musicRow(int row) { return entryOrNull(kMusicRows, row); }

const char* midiFileName(int file) {
    const auto* name = entryOrNull(kMidiFileNames, file);
    // File number 0 also gives nullptr, from the table itself.
    return name ? *name : nullptr;
}

const char* voiceGroupName(int group) {
    const auto* name = entryOrNull(kVoiceGroupNames, group);
    return name ? *name : nullptr;
}

std::string voiceFileName(int group, int number) {
    const char* name = voiceGroupName(group);
    if (!name || number < 0 || number > kLastVoiceNumber) return {};
    // Two letters, three digits, ".WAV" and the terminator take 10 bytes.
    char file[16];
    std::snprintf(file, sizeof file, "%s%03d.WAV", name, number);
    return file;
}

const char* specialSoundFile(int k) {
    // k = 4 is entry 0; 0 to 3 turn negative and give nullptr.
    const auto* name = entryOrNull(kSpecialSoundFiles, k - kFirstSpecialWav);
    return name ? *name : nullptr;
}

const char* effectCodeFile(int code) {
    // Searched by value because the codes have gaps.
    for (const auto& entry : kEffectCodeFiles)
        if (entry.code == code) return entry.file;
    return nullptr;
}

std::optional<int> effectCode(int effectNumber) {
    const int* code = entryOrNull(kEffectCodes, effectNumber - 1);
    if (!code) return std::nullopt;
    return *code;
}

}  // namespace sound
