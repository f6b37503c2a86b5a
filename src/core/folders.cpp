// Reads the recorded folders into their fixed-size buffers.
#include "core/folders.h"

#include "core/state_registry.h"
#include "platform/platform.h"

namespace core {

namespace {

constexpr const char* kNoData = "NoData";
constexpr const char* kSaveSuffix = "\\SaveData";

// A value that would not fit its buffer (with the suffix appended to it) is treated as
// missing rather than cut, so no path is ever built from half a folder name.
std::string readFolder(const char* section, const std::string& override, size_t suffixBytes) {
    std::string value =
        override.empty() ? platform::profileString(section, "Directory", kNoData) : override;
    if (value.size() + suffixBytes + 1 > kFolderBufferBytes) {
        platform::trace("%s: the recorded folder is longer than %zu bytes; using NoData", section,
                        kFolderBufferBytes - suffixBytes - 1);
        value = kNoData;
    }
    return value;
}

}  // namespace

Folders& folders() {
    static Folders instance;
    return instance;
}

void readFolders(const std::string& sourceOverride, const std::string& installOverride) {
    auto& f = folders();
    f.sourceDir = readFolder("Source Directory", sourceOverride, 0);
    f.musicSourceDir = f.sourceDir;
    f.saveDir =
        readFolder("Install Directory", installOverride, std::string_view(kSaveSuffix).size()) +
        kSaveSuffix;
    f.saveDrive = f.saveDir.substr(0, 2);
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&folders>("core.folders", core::StateFloor::Core);
}  // namespace

}  // namespace core
