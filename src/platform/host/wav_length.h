// The playing time of a WAV file, read from its RIFF chunks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Milliseconds of sound in a RIFF WAVE image: the data chunk's size over the format's bytes
// per second. 0 for anything that is not a readable WAVE image.
uint32_t wavDurationMs(std::span<const uint8_t> image);
// The same for a host file; 0 when it cannot be read.
uint32_t wavDurationMs(const std::string& hostFile);

}  // namespace platform
