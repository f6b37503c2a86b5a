// The installer's program-wide state: the folders it works with, one instance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace setup {

struct SetupState {
    std::string mydir;          // the source folder (the medium), Windows path, GBK
    std::string instFile;       // the install folder the dialog accepted, GBK
    std::string defaultDir;     // the default install folder below the drive root
    std::string currentFolder;  // the folder last made current (browser and checks), GBK
    // GetDiskFreeSpace on a drive ("C:"); tests replace it to stage a full disk.
    std::optional<uint64_t> (*freeSpace)(std::string_view drive) = platform::freeDiskSpace;
};

SetupState& state();
// The state of a fresh start: no folders, free space from the platform.
void resetState();

}  // namespace setup
