// Walks the chunks of a RIFF WAVE file for its format's byte rate and its data's size.
#include "platform/host/wav_length.h"

#include <algorithm>
#include <vector>

#include "platform/host/host_files.h"

namespace platform {
namespace {

constexpr size_t kLargestWav = 64u << 20;

uint32_t le32(std::span<const uint8_t> b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

bool tagAt(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
    for (size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
    return true;
}

}  // namespace

uint32_t wavDurationMs(std::span<const uint8_t> image) {
    if (image.size() < 12 || !tagAt(image, 0, "RIFF") || !tagAt(image, 8, "WAVE")) return 0;
    uint32_t byteRate = 0;
    uint64_t dataBytes = 0;
    bool haveData = false;
    for (size_t at = 12; at + 8 <= image.size();) {
        const uint64_t size = le32(image, at + 4);
        if (tagAt(image, at, "fmt ") && size >= 12 && at + 8 + 12 <= image.size())
            byteRate = le32(image, at + 8 + 8);
        if (tagAt(image, at, "data")) {
            // A data chunk cut short plays only the bytes that are there.
            dataBytes = std::min<uint64_t>(size, image.size() - at - 8);
            haveData = true;
        }
        at += 8 + size + (size & 1);
    }
    if (byteRate == 0 || !haveData) return 0;
    return static_cast<uint32_t>(dataBytes * 1000 / byteRate);
}

uint32_t wavDurationMs(const std::string& hostFile) {
    std::vector<uint8_t> image;
    if (readHostFile(hostFile, kLargestWav, image) != ReadStatus::Ok) return 0;
    return wavDurationMs(image);
}

}  // namespace platform
