// Writer of the WAV files of the media vmtool writes (PCM, mono, 16-bit).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vmtool {

bool writeWavMono16(const std::string& file, uint32_t sampleRate,
                    const std::vector<int16_t>& samples);

}  // namespace vmtool
