// The registry store: the profile strings of Software\Quillmarsh\SETUP, kept in the INI file
// $XDG_CONFIG_HOME/Quillmarsh/SETUP.ini (sections and entries as the registry names them).
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host_files.h"
#include "platform/ini_text.h"
#include "platform/platform.h"
#include "platform/registry_store.h"

namespace platform {
namespace {

// The store holds a few short folder names; anything much larger is not ours to parse.
constexpr size_t kMaxStoreBytes = 64 * 1024;
constexpr const char* kStoreName = "SETUP.ini";

std::string storeFolder() {
    std::string base = xdgConfigHome();
    return base.empty() ? base : base + "/Quillmarsh";
}

// The store's lines (none when the file does not exist yet). False, with the reason in
// problem, when there is no home folder or the file exists but cannot be used.
bool loadStore(const std::string& folder, std::vector<std::string>& lines, std::string& problem) {
    lines.clear();
    if (folder.empty()) {
        problem = "neither XDG_CONFIG_HOME nor a home folder is set";
        return false;
    }
    const std::string file = folder + "/" + kStoreName;
    std::vector<uint8_t> bytes;
    ReadStatus status = readHostFile(file, kMaxStoreBytes, bytes);
    if (status == ReadStatus::Missing) return true;
    if (status != ReadStatus::Ok) {
        problem = file + " " + describe(status);
        return false;
    }
    lines = ini::splitLines(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

bool loadStore(const std::string& folder, std::vector<std::string>& lines) {
    std::string problem;
    if (loadStore(folder, lines, problem)) return true;
    trace("registry: %s", problem.c_str());
    return false;
}

}  // namespace

std::string profileStoreProblem() {
    std::vector<std::string> lines;
    std::string problem;
    loadStore(storeFolder(), lines, problem);
    return problem;
}

std::string profileString(std::string_view section, std::string_view entry, std::string_view def) {
    std::vector<std::string> lines;
    if (!loadStore(storeFolder(), lines)) return std::string(def);
    return ini::findValue(lines, section, entry).value_or(std::string(def));
}

bool writeProfileString(std::string_view section, std::string_view entry, std::string_view value) {
    const ProfileEntry one[] = {{entry, value}};
    return writeProfileStrings(section, one);
}

bool writeProfileStrings(std::string_view section, std::span<const ProfileEntry> entries) {
    const std::string folder = storeFolder();
    std::vector<std::string> lines;
    if (!loadStore(folder, lines)) return false;
    for (const auto& [entry, value] : entries) {
        if (!ini::setValue(lines, section, entry, value)) {
            trace("registry: [%.*s] %.*s: the name or value cannot be stored",
                  int(section.size()), section.data(), int(entry.size()), entry.data());
            return false;
        }
    }
    if (!makeFolders(folder)) {
        trace("registry: cannot create %s: %s", folder.c_str(), std::strerror(errno));
        return false;
    }
    std::string error;
    if (!replaceFileAtomically(folder + "/" + kStoreName, ini::joinLines(lines), error)) {
        trace("registry: %s", error.c_str());
        return false;
    }
    return true;
}

bool deleteProfileKey() {
    const std::string folder = storeFolder();
    if (folder.empty()) return false;
    const std::string file = folder + "/" + kStoreName;
    if (unlink(file.c_str()) != 0 && errno != ENOENT) {
        trace("registry: cannot remove %s: %s", file.c_str(), std::strerror(errno));
        return false;
    }
    // Temporary files left behind by a write that was cut off are ours too.
    const std::string tempPrefix = std::string(".") + kStoreName + ".";
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir))
            if (std::strncmp(e->d_name, tempPrefix.c_str(), tempPrefix.size()) == 0)
                unlink((folder + "/" + e->d_name).c_str());
        closedir(dir);
    }
    rmdir(folder.c_str());  // only when nothing else lives there
    return true;
}

}  // namespace platform
