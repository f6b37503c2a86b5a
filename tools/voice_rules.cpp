// The voice markers the game would not play as the author means: a number the new-game
// questions speak with, and a marker in an inline text, whose line no voice file is made for.
#include <algorithm>

#include "resources/msgblock.h"
#include "scene_lint.h"
#include "shell/screens/question_table.h"
#include "sound/sound_tables.h"

namespace vmtool {

namespace {

constexpr std::string_view kVoiceMarker = "@P(";

}  // namespace

std::optional<std::string> questionVoiceClash(int group, int number) {
    if (group < 0 || group >= shell::kQuestionCharacters) return std::nullopt;
    const auto& asked = shell::kQuestions[size_t(group)];
    if (std::none_of(asked.begin(), asked.end(),
                     [&](const shell::Question& q) { return q.voice == number; }))
        return std::nullopt;
    return sound::voiceFileName(group, number) +
           " is the voice of a new-game question, and the scenario build would speak this "
           "line into it: give the line a number no question uses";
}

void checkInlineVoices(const ScriptView& s, Diagnostics& out) {
    for (const auto& text : s.inlineTexts())
        for (size_t at = text.gbk.find(kVoiceMarker); at != std::string_view::npos;
             at = text.gbk.find(kVoiceMarker, at + 1)) {
            const size_t close = text.gbk.find(')', at);
            const std::string marker(text.gbk.substr(
                at, close == std::string_view::npos ? std::string_view::npos : close + 1 - at));
            s.add(out, text.line,
                  "the marker " + marker +
                      " in an inline text is never spoken: the scenario build speaks the "
                      "voiced lines of message texts only; put the line in the message text "
                      "and show it with MSG",
                  Severity::Warning);
        }
}

}  // namespace vmtool
