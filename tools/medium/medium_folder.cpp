// The folders of the demo medium, made with the reason named when they cannot be.
#include <system_error>

#include "medium/medium_parts.h"

namespace vmtool {

bool makeMediumFolder(const std::filesystem::path& folder, std::string& problem) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec) return true;
    problem = folder.string() + ": cannot create the folder: " + ec.message();
    return false;
}

}  // namespace vmtool
