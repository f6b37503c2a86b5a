// vmtool explore's arguments: the medium, the guides, the limits and where the reports go.
#pragma once

#include <string>
#include <vector>

#include "explore_walk.h"

namespace vmtool::explore {

struct Request {
    std::string medium, scenario, out = "explore", json;
    int guide = -1;  // -1: every guide
    WalkLimits limits;
};

// Parses the arguments after "explore". On a bad argument returns false with a one-line message.
bool parseArgs(const std::vector<std::string>& args, Request& r, std::string& problem);

}  // namespace vmtool::explore
