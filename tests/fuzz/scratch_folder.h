// The fuzz targets' scratch folders: in memory where the system offers it, since the readers
// under test open real files and some writers flush them to the disk on every input.
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz {

// An empty folder of that name, made afresh on each call.
inline std::filesystem::path freshScratchFolder(const std::string& name) {
    const std::filesystem::path memory = "/dev/shm";
    const auto base = std::filesystem::is_directory(memory) ? memory
                                                           : std::filesystem::temp_directory_path();
    const auto dir = base / ("vm_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace fuzz
