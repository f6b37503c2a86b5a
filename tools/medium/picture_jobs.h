// The pictures of a part of the medium as a list of (file, recipe), painted on every
// processor and written as 16-bit BMP files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "medium/canvas.h"

namespace vmtool {

struct PictureJob {
    std::string name;  // below the medium folder; "\" separators are accepted
    std::function<Canvas()> paint;
    bool keyed = false;  // black is transparent: uncovered pixels become 0
};

// Paints and writes every job; a name listed twice is written once, from its first job.
// Each picture depends only on its own recipe, so the files do not depend on the order in
// which the jobs run. On failure names the first failing job in problem.
bool writePictureJobs(const std::filesystem::path& root, const std::vector<PictureJob>& jobs,
                      std::string& problem);

// A relative name as the game spells it ("SYSTEM\BG_A00As.BMP") with "/" separators.
std::string mediumName(std::string_view windowsName);

}  // namespace vmtool
