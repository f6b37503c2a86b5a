// Plays an explorer's --input file as the game would, to see that it reaches what was reported.
#pragma once

#include <optional>
#include <string>

#include "explore_watch.h"

namespace vmtool::explore {

// The first ending or error of a headless new game of the guide with the input file, within
// the frames; nothing if none comes.
std::optional<Outcome> replay(const std::string& medium, const std::string& install, int guide,
                              const std::string& inputFile, long frames);

}  // namespace vmtool::explore
