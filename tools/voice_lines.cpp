// Finds the voice markers of a message text and the words each one speaks.
#include "voice_lines.h"

#include <optional>

#include "resources/msgblock.h"
#include "sound/sound_tables.h"

namespace vmtool {

namespace {

constexpr std::string_view kVoiceMarker = "@P(";

// The group and file of "g,nnn" read as the message window reads them, or nullopt when they
// name no voice.
std::optional<VoiceLine> voiceOf(std::string_view args) {
    const auto words = resources::splitOn(args, ',');
    // The group must be exactly one character, so "AB,105" names no voice; words past the second
    // are ignored.
    if (words.size() < 2 || words[0].size() != 1) return std::nullopt;
    VoiceLine voice;
    // 'A' gives 0 and 'C' gives 2. The letter is not range-checked here: an empty name from
    // voiceFileName is what rejects the pair.
    voice.group = words[0][0] - 'A';
    voice.file = sound::voiceFileName(voice.group, resources::getnum(words[1]));
    if (voice.file.empty()) return std::nullopt;
    return voice;
}

}  // namespace

std::vector<VoiceLine> voiceLinesOf(std::string_view messageText,
                                    std::vector<resources::SourceProblem>& problems) {
    std::vector<VoiceLine> voices;
    size_t lineNumber = 0;
    for (std::string_view line : resources::sourceLines(messageText)) {
        ++lineNumber;
        // Each search resumes one character past the last marker, so every continue below still
        // moves on.
        for (size_t at = line.find(kVoiceMarker); at != std::string_view::npos;
             at = line.find(kVoiceMarker, at + 1)) {
            const size_t close = line.find(')', at);
            if (close == std::string_view::npos) continue;
            const size_t argsAt = at + kVoiceMarker.size();
            auto voice = voiceOf(line.substr(argsAt, close - argsAt));
            if (!voice) continue;
            std::string_view words = line.substr(close + 1);
            // Speech stops at the next '@' of any kind, not just a voice marker; with none, find
            // returns npos and substr keeps the whole rest.
            words = words.substr(0, words.find('@'));
            for (char c : words)
                if (c != '~') voice->text += c;
            // Tested after the tildes are dropped, so "@P(A,105)~ ~@" counts as wordless. Kept
            // text is not trimmed.
            if (voice->text.find_first_not_of(" \t") == std::string::npos) {
                problems.push_back({lineNumber, std::string(line.substr(at, close + 1 - at)) +
                                                    " has no words after it to speak"});
                continue;
            }
            voice->line = lineNumber;
            voices.push_back(std::move(*voice));
        }
    }
    return voices;
}

}  // namespace vmtool
