// The folders the installer recorded: the medium, the save folder and its drive.
#pragma once

#include <string>

namespace core {

// Registry buffers hold 260 bytes with the terminating zero.
constexpr size_t kFolderBufferBytes = 260;

struct Folders {
    std::string sourceDir;       // read by the image loaders and the save code
    std::string musicSourceDir;  // the music player's own copy
    std::string saveDir;         // install folder + "\SaveData"
    std::string saveDrive;       // first two characters of saveDir
};

Folders& folders();

// Reads both registry values ("NoData" when missing or too long for its buffer).
// Non-empty overrides (Windows paths) stand in for the recorded install and source folders.
void readFolders(const std::string& sourceOverride, const std::string& installOverride);

}  // namespace core
