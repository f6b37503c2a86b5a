// The registry store: profile strings kept in an INI file per application key.
#include "platform/platform.h"

namespace platform {

std::string profileString(std::string_view, std::string_view, std::string_view def) {
    return std::string(def);
}
bool writeProfileString(std::string_view, std::string_view, std::string_view) { return false; }

}  // namespace platform
