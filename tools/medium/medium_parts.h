// The generators of the demo medium, one per group of files.
#pragma once

#include <filesystem>
#include <string>

namespace vmtool {

struct MediumPart {
    const char* name;
    // Writes the part's files below root; on failure fills problem and returns false.
    bool (*write)(const std::filesystem::path& root, std::string& problem);
};

// Creates a folder of the medium (and those above it); on failure fills problem.
bool makeMediumFolder(const std::filesystem::path& folder, std::string& problem);

bool writeStartupPictures(const std::filesystem::path& root, std::string& problem);
bool writeMusic(const std::filesystem::path& root, std::string& problem);
bool writeSoundEffects(const std::filesystem::path& root, std::string& problem);
bool writeMainFramePictures(const std::filesystem::path& root, std::string& problem);
bool writeGuideIcons(const std::filesystem::path& root, std::string& problem);
bool writeScenePictures(const std::filesystem::path& root, std::string& problem);
bool writeMapPictures(const std::filesystem::path& root, std::string& problem);
bool writeInstallerTitle(const std::filesystem::path& root, std::string& problem);
bool writeQuestionVoices(const std::filesystem::path& root, std::string& problem);
bool writeGameVoices(const std::filesystem::path& root, std::string& problem);

}  // namespace vmtool
