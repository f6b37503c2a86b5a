// The start-up pictures of the demo medium: frame tiles, plates, wall mask, main frame.
#include "medium/medium_parts.h"

namespace vmtool {

bool writeStartupPictures(const std::filesystem::path&, std::string&) { return true; }

}  // namespace vmtool
