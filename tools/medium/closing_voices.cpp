// The voices the game itself asks for, whatever the story: the closing voice the finale
// plays after the credits, one for each ending number in the voice group of that number,
// and the one each right key of the unlock sequence plays.
#include <string>
#include <vector>

#include "medium/medium_parts.h"
#include "shell/screens/finale.h"
#include "shell/window/input.h"
#include "sound/sound_tables.h"
#include "speech.h"

namespace vmtool {

namespace {

constexpr const char* kClosingWords = "这个夏天，谢谢你一直陪着我。明年也要再来哦。";
constexpr const char* kUnlockWord = "对。";

}  // namespace

bool writeGameVoices(const std::filesystem::path& root, std::string& problem) {
    const auto folder = root / "WAVE";
    if (!makeMediumFolder(folder, problem)) return false;
    std::vector<VoiceJob> jobs;
    for (int ending = 0; ending < shell::kClosingEndings; ++ending)
        jobs.push_back({kClosingWords,
                        folder / sound::voiceFileName(ending, shell::kClosingVoices[ending]),
                        ending});
    jobs.push_back({kUnlockWord,
                    folder / sound::voiceFileName(shell::kUnlockVoiceGroup, shell::kUnlockVoice),
                    shell::kUnlockVoiceGroup});
    return speakVoices(jobs, "game's own voices", problem);
}

}  // namespace vmtool
