// The closing voices the finale plays after the credits, one for each ending number in the
// voice group of that number, so that every ending a story reaches has its last words.
#include <string>
#include <vector>

#include "medium/medium_parts.h"
#include "shell/screens/finale.h"
#include "sound/sound_tables.h"
#include "speech.h"

namespace vmtool {

namespace {

constexpr const char* kClosingWords = "这个夏天，谢谢你一直陪着我。明年也要再来哦。";

}  // namespace

bool writeClosingVoices(const std::filesystem::path& root, std::string& problem) {
    const auto folder = root / "WAVE";
    if (!makeMediumFolder(folder, problem)) return false;
    std::vector<VoiceJob> jobs;
    for (int ending = 0; ending < shell::kClosingEndings; ++ending)
        jobs.push_back({kClosingWords,
                        folder / sound::voiceFileName(ending, shell::kClosingVoices[ending]),
                        ending});
    return speakVoices(jobs, "closing voices", problem);
}

}  // namespace vmtool
