// The registry store: the profile strings of Software\Quillmarsh\SETUP, kept in the INI file
// $XDG_CONFIG_HOME/Quillmarsh/SETUP.ini (sections and entries as the registry names them).
#include <cerrno>
#include <cstring>

#include "platform/host/host_files.h"
#include "platform/host/ini_text.h"
#include "platform/host/profile_store_file.h"
#include "platform/platform.h"

namespace platform {
namespace {

// The store holds a few short folder names; anything much larger is not ours to parse.
constexpr size_t kMaxStoreBytes = 64 * 1024;

// Turns a load problem into a trace line, for readers that carry on with a default value.
bool loadStore(const std::string& folder, std::vector<std::string>& lines) {
    std::string problem;
    if (loadProfileStore(folder, lines, problem)) return true;
    trace("registry: %s", problem.c_str());
    return false;
}

// The store with the entries set, written whole; false with what failed in failure.
bool writeStore(std::string_view section, std::span<const ProfileEntry> entries,
                std::string& failure) {
    const std::string folder = profileStoreFolder();
    std::vector<std::string> lines;
    // The present lines are loaded first so that other entries survive the rewrite. A store that
    // exists but cannot be read stops the write here, so it is not replaced by one holding only
    // the new entries.
    if (!loadProfileStore(folder, lines, failure)) return false;
    for (const auto& [entry, value] : entries) {
        // Entries are set in memory only, so one that is refused leaves the file as it was,
        // including for those before it. If a name comes twice, the later value replaces the
        // earlier.
        if (!ini::setValue(lines, section, entry, value)) {
            failure = "[" + std::string(section) + "] " + std::string(entry) +
                      ": the name or value cannot be stored";
            return false;
        }
    }
    if (!makeFolders(folder)) {
        failure = "cannot create " + folder + ": " + std::strerror(errno);
        return false;
    }
    return replaceFileAtomically(folder + "/" + kProfileStoreName, ini::joinLines(lines), failure);
}

}  // namespace

std::string profileStoreFolder() {
    std::string base = userFolder(UserFolder::Config);
    // The empty base is passed on as it is; with the suffix added it would become a folder at the
    // root, and loadProfileStore could not tell that no home is known.
    return base.empty() ? base : base + "/Quillmarsh";
}

bool loadProfileStore(const std::string& folder, std::vector<std::string>& lines,
                      std::string& problem) {
    lines.clear();
    if (folder.empty()) {
        problem = "neither XDG_CONFIG_HOME nor a home folder is set";
        return false;
    }
    const std::string file = folder + "/" + kProfileStoreName;
    std::vector<uint8_t> bytes;
    ReadStatus status = readHostFile(file, kMaxStoreBytes, bytes);
    // A store not written yet is an empty one, not a failure: reads then give their defaults and
    // the first write creates the file.
    if (status == ReadStatus::Missing) return true;
    if (status != ReadStatus::Ok) {
        problem = file + " " + describe(status);
        return false;
    }
    lines = ini::splitLines(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

std::string profileStoreProblem() {
    std::vector<std::string> lines;
    std::string problem;
    // The result is not needed: problem stays empty unless loading failed.
    loadProfileStore(profileStoreFolder(), lines, problem);
    return problem;
}

std::string profileString(std::string_view section, std::string_view entry, std::string_view def) {
    std::vector<std::string> lines;
    // The file is read again on each call, so a value just written is seen without any cache to
    // keep in step.
    if (!loadStore(profileStoreFolder(), lines)) return std::string(def);
    // The default stands in only for a missing section or entry; an entry stored with an empty
    // value returns empty.
    return ini::findValue(lines, section, entry).value_or(std::string(def));
}

bool writeProfileString(std::string_view section, std::string_view entry, std::string_view value) {
    const ProfileEntry one[] = {{entry, value}};
    return writeProfileStrings(section, one);
}

bool writeProfileStrings(std::string_view section, std::span<const ProfileEntry> entries,
                         std::string* problem) {
    std::string failure;
    const bool written = writeStore(section, entries, failure);
    if (!written) trace("registry: %s", failure.c_str());
    // The caller's text is touched only on failure, so it should not be read as a result after a
    // successful write.
    if (!written && problem) *problem = failure;
    return written;
}

}  // namespace platform
