// The voice lines spoken by a stand-in espeak-ng: every file written, a failing line named,
// a synthesizer that cannot start replaced by tones.
#include "speech.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/environment_guard.h"
#include "support/scratch_folder.h"

namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SpeechTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::makeScratchFolder("vm_speech");
        setenv("PATH", root.c_str(), 1);
        for (int i = 0; i < 12; ++i)
            jobs.push_back({"line " + std::to_string(i),
                            std::filesystem::path(root) / ("V" + std::to_string(i) + ".WAV"), i});
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // A stand-in espeak-ng ("-v cmn -w FILE TEXT") that writes the text into the file, then
    // exits with status, or with failStatus for the text failText.
    void synthesizer(int status, const std::string& failText = "", int failStatus = 0) {
        const std::string program = root + "/espeak-ng";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s' \"$5\" > \"$4\"\n"
                               << "[ \"$5\" = '" << failText << "' ] && exit " << failStatus
                               << "\nexit " << status << "\n";
        ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    }
    std::string root;
    std::vector<vmtool::VoiceJob> jobs;
    testing_support::EnvironmentGuard path{"PATH"};
};

TEST_F(SpeechTest, EveryLineIsSpokenIntoItsFile) {
    synthesizer(0);
    std::string problem;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(vmtool::speakVoices(jobs, "voices", problem)) << problem;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    for (const auto& job : jobs) EXPECT_EQ(readAll(job.file), job.text) << job.file;
}

TEST_F(SpeechTest, AFailingLineIsNamed) {
    synthesizer(0, "line 5", 1);
    std::string problem;
    EXPECT_FALSE(vmtool::speakVoices(jobs, "voices", problem));
    EXPECT_EQ(problem, jobs[5].file.string() + ": espeak-ng failed");
}

TEST_F(SpeechTest, WithoutASynthesizerEveryLineIsATone) {
    struct Case {
        const char* what;
        bool installed;  // false: no espeak-ng on PATH at all
        int status;
    } cases[] = {{"not on PATH", false, 0}, {"cannot start its own", true, 127}};
    for (const auto& c : cases) {
        std::filesystem::remove(root + "/espeak-ng");
        if (c.installed) synthesizer(c.status);
        std::string problem;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(vmtool::speakVoices(jobs, "test voices", problem)) << c.what << problem;
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "espeak-ng is not installed: the test voices are plain tones\n")
            << c.what;
        for (const auto& job : jobs) EXPECT_EQ(readAll(job.file).substr(0, 4), "RIFF") << c.what;
    }
}

}  // namespace
