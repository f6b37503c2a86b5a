// Finding the sound files on the host, with one trace line per missing file.
#pragma once

#include <optional>
#include <string>

namespace sound {

// The host file of a Windows path, or nullopt (traced once per path) when it is missing.
std::optional<std::string> soundFile(const std::string& windowsPath);
// Plays a WAV file on the one sound channel; a missing file stops the channel, as a
// failed new sound still cuts the old one.
void playWavFile(const std::string& windowsPath);

}  // namespace sound
