// WAV writer: a RIFF file with one fmt chunk and one data chunk.
#include "wav_file.h"

#include "file_io.h"

namespace vmtool {

namespace {

void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool writeWavMono16(const std::string& file, uint32_t sampleRate,
                    const std::vector<int16_t>& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    putLittleEndian(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, 16, 4);  // chunk size
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * 2, 4);  // bytes a second
    putLittleEndian(out, 2, 2);               // bytes a frame
    putLittleEndian(out, 16, 2);              // bits a sample
    putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (int16_t s : samples) putLittleEndian(out, static_cast<uint16_t>(s), 2);
    return writeFile(file, out);
}

}  // namespace vmtool
