// The playing time of WAV images: the data chunk over the format's byte rate, wherever the
// chunks stand, and 0 for what is no readable WAVE.
#include "platform/host/wav_length.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::string le32(uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}

std::string chunk(const std::string& tag, const std::string& body) {
    std::string c = tag + le32(static_cast<uint32_t>(body.size())) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

// A 16-byte format body: PCM, mono, 22050 Hz, the byte rate given, 2-byte frames, 16 bits.
std::string format(uint32_t byteRate) {
    return chunk("fmt ", std::string("\x01\x00\x01\x00", 4) + le32(22050) + le32(byteRate) +
                             std::string("\x02\x00\x10\x00", 4));
}

std::string riff(const std::string& chunks) { return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks; }

uint32_t duration(const std::string& image) {
    const std::vector<uint8_t> bytes(image.begin(), image.end());
    return wavDurationMs(bytes);
}

TEST(WavLength, DataOverByteRate) {
    const std::string data(44100, '\0');
    const struct {
        std::string image;
        uint32_t ms;
    } cases[] = {
        {riff(format(44100) + chunk("data", data)), 1000},
        {riff(chunk("LIST", "odd") + format(22050) + chunk("data", data)), 2000},  // padded chunk
        {riff(chunk("data", data) + format(88200)), 500},                          // data first
        // A data chunk that claims more than the file holds plays what is there.
        {riff(format(44100) + "data" + le32(1000000) + std::string(4410, '\0')), 100},
        {riff(chunk("data", data)), 0},                                  // no format
        {riff(format(0) + chunk("data", data)), 0},                      // no byte rate
        {riff(format(44100)), 0},                                        // no data
        {"RIFX" + riff(format(44100) + chunk("data", data)).substr(4), 0},  // not RIFF
        {"RIFF", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(duration(c.image), c.ms) << c.image.size();
}

TEST(WavLength, AFileThatCannotBeReadHasNoLength) {
    EXPECT_EQ(wavDurationMs(std::string("/nonexistent/voice.wav")), 0u);
}

}  // namespace
}  // namespace platform
