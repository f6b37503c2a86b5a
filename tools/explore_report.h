// The explorer's reports: the short one for the author, the JSON with everything, and the
// --input files that replay each ending and problem.
#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "explore_walk.h"

namespace vmtool::explore {

struct GuideWalk {
    int guide = 0;
    WalkResult result;
};

// Scene names (as the scenario folder names them, "SA010C") of the members loaded.
std::set<std::string> sceneNames(const std::set<std::string>& members);

// Writes one --input file per ending and problem into the folder; returns their paths in the
// order the reports list them (per guide: endings, then problems).
std::vector<std::string> writeInputs(const std::vector<GuideWalk>& walks, const std::string& folder);

// What an author must act on first: problems, scenes never loaded, then endings and counts.
void writeSummary(std::ostream& out, const std::vector<GuideWalk>& walks,
                  const std::set<std::string>& scenarioScenes,
                  const std::vector<std::string>& inputs);
void writeJson(std::ostream& out, const std::vector<GuideWalk>& walks,
               const std::set<std::string>& scenarioScenes,
               const std::vector<std::string>& inputs);

}  // namespace vmtool::explore
