// Where the profile store lives and how its lines are read, shared by the profile strings
// and the installer's key removal.
#pragma once

#include <string>
#include <vector>

namespace platform {

constexpr const char* kProfileStoreName = "SETUP.ini";

// $XDG_CONFIG_HOME/Quillmarsh; empty when neither it nor a home folder is known.
std::string profileStoreFolder();
// The store's lines (none when the file does not exist yet). False, with the reason in
// problem, when there is no home folder or the file exists but cannot be used.
bool loadProfileStore(const std::string& folder, std::vector<std::string>& lines,
                      std::string& problem);

}  // namespace platform
