// The spoken lines of the new-game questions, one WAV file a question in its character's
// voice group, spoken from the question texts.
#include <string>
#include <vector>

#include "medium/medium_parts.h"
#include "shell/screens/question_table.h"
#include "sound/sound_tables.h"
#include "speech.h"

namespace vmtool {

namespace {

std::vector<VoiceJob> voiceJobs(const std::filesystem::path& folder) {
    std::vector<VoiceJob> jobs;
    for (int c = 0; c < shell::kQuestionCharacters; ++c) {
        for (int q = 0; q < shell::kQuestionsEach; ++q)
            jobs.push_back({spokenText(shell::kQuestionTexts[c][q]),
                            folder / sound::voiceFileName(c, shell::kQuestions[c][q].voice), c});
    }
    return jobs;
}

}  // namespace

bool writeQuestionVoices(const std::filesystem::path& root, std::string& problem) {
    const auto folder = root / "WAVE";
    if (!makeMediumFolder(folder, problem)) return false;
    const auto jobs = voiceJobs(folder);
    return speakVoices(jobs, "question voices", problem);
}

}  // namespace vmtool
