// The question voices without espeak-ng: every voice file the question table names is
// written as an audible tone, and the writer says once that the voices are tones.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "medium/medium_parts.h"
#include "shell/screens/question_table.h"
#include "sound/sound_tables.h"
#include "support/environment_guard.h"
#include "support/scratch_folder.h"

namespace {

std::vector<char> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(QuestionVoicesTest, ToneForEveryQuestionWhereTheSynthesizerIsMissing) {
    const std::string root = testing_support::makeScratchFolder("voices");
    const std::string emptyBin = testing_support::makeScratchFolder("nobin");
    testing_support::EnvironmentGuard path("PATH");
    setenv("PATH", emptyBin.c_str(), 1);
    std::string problem;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(vmtool::writeQuestionVoices(root, problem)) << problem;
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "espeak-ng is not installed: the question voices are plain tones\n");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/WAVE")) {
        ++files;
        const auto data = readAll(entry.path());
        ASSERT_GT(data.size(), 44u) << entry.path();
        EXPECT_EQ(std::string(data.begin(), data.begin() + 4), "RIFF");
        int peak = 0;
        for (size_t i = 44; i + 1 < data.size(); i += 2) {
            const auto s = static_cast<int16_t>(static_cast<uint8_t>(data[i]) |
                                                static_cast<uint8_t>(data[i + 1]) << 8);
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_GT(peak, 10000) << entry.path();
    }
    EXPECT_EQ(files, shell::kQuestionCharacters * shell::kQuestionsEach);
    // The voice of a question is the file its asking character's group and number name.
    char name[16];
    std::snprintf(name, sizeof name, "%s%03d.WAV", sound::kVoiceGroupNames[11],
                  shell::kQuestions[11][14].voice);
    EXPECT_STREQ(name, "SS115.WAV");
    EXPECT_TRUE(std::filesystem::exists(root + "/WAVE/" + name));
    std::filesystem::remove_all(root);
    std::filesystem::remove_all(emptyBin);
}

}  // namespace
