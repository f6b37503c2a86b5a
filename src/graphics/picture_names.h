// From the scenario's picture keys ("CH_A000.GNA", "BG_A00A.GNA", "EA1_06A") to BMP names.
#pragma once

#include <string>
#include <string_view>

namespace graphics {

// "SYSTEM\" + key up to its first point + suffix: the file a key's picture is read from.
std::string pictureFile(std::string_view key, std::string_view suffix);
// The key with suffix written from its eighth character on (over the point of a table key):
// the name a layer requests, such as CH_A000X.BMP.
std::string requestedName(std::string_view key, std::string_view suffix);

// The suffixes of character, background and event keys.
inline constexpr std::string_view kCharacterSuffix = "X.BMP";
inline constexpr std::string_view kBackgroundSuffix = "s.BMP";
inline constexpr std::string_view kEventSuffix = "X.BMP";

}  // namespace graphics
