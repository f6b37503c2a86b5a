// What the installer needs to know of the registry store beyond the profile strings.
#pragma once

#include <string>

namespace platform {

// RegDeleteKey of the whole key (for uninstalling): removes the store's file. False on failure.
bool deleteProfileKey();

}  // namespace platform
