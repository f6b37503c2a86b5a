// What the installer needs to know of the registry store beyond the profile strings.
#pragma once

#include <string>

namespace platform {

// Empty when the store can be read and written (or does not exist yet); otherwise a line
// saying what is wrong with it (no home folder, a file that cannot be read or is too large).
std::string profileStoreProblem();
// RegDeleteKey of the whole key (for uninstalling): removes the store's file. False on failure.
bool deleteProfileKey();

}  // namespace platform
