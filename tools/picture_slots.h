// Every picture file the game reads, gathered from the engine's own tables, each with its kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graphics/picture_kinds.h"

namespace vmtool {

// In the order the tables hold them; a file named by two tables (a map that is also a
// background) is listed once, under its first table.
std::vector<graphics::PictureSlot> allPictureSlots();

// The last component of a name as the game spells it ("SYSTEM\BG_A00As.BMP" -> "BG_A00As.BMP").
std::string fileNameOf(std::string_view windowsName);

// The slot of a file name (compared without folder and case); nullptr when no table names it.
const graphics::PictureSlot* findPictureSlot(const std::vector<graphics::PictureSlot>& slots,
                                             std::string_view file);

}  // namespace vmtool
