// A day schedule checked on its own: the scenes it names are looked for in the scenario folder
// it lies in, with the folder's own checks of a schedule.
#include "scenario_checks.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// The scenario folder a schedule lies in: the one whose schedules/ holds it, beside scenes/.
std::optional<fs::path> scenarioOf(const fs::path& schedule) {
    const fs::path folder = schedule.parent_path();
    std::error_code ec;
    if (folder.filename() != "schedules" || !fs::is_directory(folder.parent_path() / "scenes", ec))
        return std::nullopt;
    return folder.parent_path();
}

bool sameFile(const std::string& a, const fs::path& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

void checkScheduleScenes(const fs::path& schedule, Diagnostics& out) {
    const auto root = scenarioOf(schedule);
    if (!root) {
        out.push_back({schedule.string(), 0,
                       "lies in no scenario folder (its schedules/ beside scenes/), so no "
                       "scene it names is looked for: check the scenario folder",
                       0, Severity::Warning});
        return;
    }
    CompiledScenario scenario;
    Diagnostics folder;
    checkScenarioFolder(*root, scenario, folder);
    for (auto& d : folder)
        if (sameFile(d.file, schedule)) {
            d.file = schedule.string();
            out.push_back(std::move(d));
        }
}

}  // namespace vmtool
