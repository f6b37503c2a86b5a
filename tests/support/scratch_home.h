// A per-user home for one test: XDG_CONFIG_HOME and XDG_DATA_HOME point into a fresh
// temporary folder, and the path layer forgets what it read before.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/host/windows_paths.h"
#include "support/environment_guard.h"
#include "support/scratch_folder.h"

namespace testing_support {

class ScratchHome {
public:
    ScratchHome() {
        root_ = makeScratchFolder("vm_home");
        setenv("XDG_CONFIG_HOME", config().c_str(), 1);
        setenv("XDG_DATA_HOME", data().c_str(), 1);
        platform::resetWindowsPaths();
    }
    ~ScratchHome() {
        savedConfig_.restore();
        savedData_.restore();
        platform::resetWindowsPaths();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::string& root() const { return root_; }
    std::string config() const { return root_ + "/config"; }
    std::string data() const { return root_ + "/data"; }
    // The default C: drive's folder.
    std::string driveC() const { return data() + "/velmoranth/drive_c"; }

private:
    EnvironmentGuard savedConfig_{"XDG_CONFIG_HOME"};
    EnvironmentGuard savedData_{"XDG_DATA_HOME"};
    std::string root_;
};

// Writes a file, creating its folders.
inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testing_support
