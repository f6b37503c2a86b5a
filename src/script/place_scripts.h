// The default scripts of the places: the day and the night member base names of each place.
#pragma once

#include <string_view>

namespace script {

constexpr int kPlaceScriptCount = 46;  // places 0 to 45 have default scripts

// The base name ("SBG_A00A") of place 0 to 45 by day or by night; empty for any other place.
std::string_view placeScriptName(int place, bool night);

}  // namespace script
