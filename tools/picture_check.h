// The picture checks of a medium folder: every picture the engine's tables name, read with
// the engine's own reader, judged against the slot it is drawn in.
#pragma once

#include <filesystem>

#include "diagnostics.h"

namespace vmtool {

// True for a folder that holds a medium (the main frame picture the game reads first).
bool isMediumFolder(const std::filesystem::path& folder);

// One diagnostic per picture that is missing, not a BMP the game reads, of the wrong size
// for its slot or with rows the game would shear.
void checkMediumPictures(const std::filesystem::path& medium, Diagnostics& out);

}  // namespace vmtool
