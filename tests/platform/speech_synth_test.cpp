// The synthesizer for real: its Mandarin voice written to a WAV file that lasts longer for a
// longer text and plays slower at a lower rate.
#include "platform/host/speech_synth.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/host/wav_length.h"

namespace platform::speech_synth {
namespace {

// Takes text through synthesis, a WAV image and a file on disk, then reads the playing time back,
// so a length in milliseconds depends on every stage. The tests compare such lengths with each
// other, since exact durations depend on the installed voice.
uint32_t spokenMs(const std::string& text, int wordsPerMinute, const std::string& file) {
    const auto samples = synthesize(text, wordsPerMinute);
    std::ofstream(file, std::ios::binary) << waveImage(samples, sampleRate());
    // The unnamed stream above is destroyed at the end of its statement, which flushes and closes
    // the file before it is measured.
    const uint32_t ms = wavDurationMs(file);
    std::remove(file.c_str());
    return ms;
}

TEST(SpeechSynth, TheVoiceSpeaksLongerForALongerTextAndALowerRate) {
    if (!available()) GTEST_SKIP() << "the synthesizer or its Mandarin voice is not installed";
    const std::string file = ::testing::TempDir() + "speech_synth_test.wav";
    const std::string line = "今天的天气很好。";
    const uint32_t once = spokenMs(line, kDefaultWordsPerMinute, file);
    const uint32_t thrice = spokenMs(line + line + line, kDefaultWordsPerMinute, file);
    const uint32_t slow = spokenMs(line, kDefaultWordsPerMinute / 2, file);
    EXPECT_GT(once, 500u);
    EXPECT_GT(thrice, once * 2);
    // Half the rate would ideally double the time; asking for more than 1.5 times leaves room for
    // pauses that do not stretch.
    EXPECT_GT(slow, once * 3 / 2);
    EXPECT_EQ(spokenMs("", kDefaultWordsPerMinute, file), 0u);
}

TEST(SpeechSynth, AWaveImageOfSamplesLastsAsLongAsThey) {
    const std::vector<int16_t> second(22050, 1000);
    const std::string image = waveImage(second, 22050);
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
    EXPECT_EQ(wavDurationMs({bytes, image.size()}), 1000u);
    // A 44-byte header precedes 22050 samples of 2 bytes, 44144 bytes in all.
    EXPECT_EQ(image.size(), 44u + 2 * 22050);
}

}  // namespace
}  // namespace platform::speech_synth
