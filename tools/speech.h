// Spoken voice lines for the media vmtool writes (the demo medium, a scenario build): texts
// spoken into WAV files by espeak-ng's Mandarin voice, a plain tone where it is not installed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vmtool {

struct VoiceJob {
    std::string text;  // UTF-8 as spoken
    std::filesystem::path file;
    int group;         // the voice group: the stand-in tone's pitch
};

// A text as it is spoken: its corner brackets and line breaks left out.
std::string spokenText(std::string_view laidOut);

// Writes every job's file, as many at once as the machine has cores. Without espeak-ng says
// once that the voices named by what are plain tones, and writes those. False with problem
// on a failure.
bool speakVoices(const std::vector<VoiceJob>& jobs, const char* what, std::string& problem);

}  // namespace vmtool
