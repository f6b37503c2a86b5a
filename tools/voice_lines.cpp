// Finds the voice markers of a message text and the words each one speaks.
#include "voice_lines.h"

#include <cstdio>

#include "sound/sound_tables.h"

namespace vmtool {

namespace {

constexpr std::string_view kVoiceMarker = "@P(";

// The file of "g,nnn", or an empty text when the arguments name none.
std::string voiceFile(std::string_view args) {
    const auto words = splitOn(args, ',');
    if (words.size() != 2 || words[0].size() != 1) return {};
    const int group = words[0][0] - 'A';
    const auto number = parseNumber(words[1], 0, 999);
    if (group < 0 || size_t(group) >= sound::kVoiceGroupNames.size() || !number) return {};
    char name[16];
    std::snprintf(name, sizeof name, "%s%03ld.WAV", sound::kVoiceGroupNames[size_t(group)],
                  *number);
    return name;
}

}  // namespace

std::vector<VoiceLine> voiceLinesOf(std::string_view messageText,
                                    std::vector<SourceProblem>& problems) {
    std::vector<VoiceLine> voices;
    size_t lineNumber = 0;
    for (std::string_view line : sourceLines(messageText)) {
        ++lineNumber;
        for (size_t at = line.find(kVoiceMarker); at != std::string_view::npos;
             at = line.find(kVoiceMarker, at + 1)) {
            const size_t close = line.find(')', at);
            const size_t argsAt = at + kVoiceMarker.size();
            const std::string file = close == std::string_view::npos
                                         ? std::string()
                                         : voiceFile(line.substr(argsAt, close - argsAt));
            if (file.empty()) {
                problems.push_back({lineNumber, "a voice marker is @P(g,nnn): g a group A to "
                                                "L, nnn a number 0 to 999"});
                continue;
            }
            std::string_view words = line.substr(close + 1);
            words = words.substr(0, words.find('@'));
            std::string text;
            for (char c : words)
                if (c != '~') text += c;
            if (text.find_first_not_of(" \t") == std::string::npos) {
                problems.push_back({lineNumber, std::string(line.substr(at, close + 1 - at)) +
                                                    " has no words after it to speak"});
                continue;
            }
            voices.push_back({lineNumber, file, text});
        }
    }
    return voices;
}

}  // namespace vmtool
