// vmtool explore: every path of a story's new games walked headless, and what they reached.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "explore_options.h"
#include "explore_report.h"
#include "explore_walk.h"
#include "subcommand.h"

namespace vmtool {

namespace {

namespace fs = std::filesystem;

// Runs one walk per requested guide, each with its own install folder under a scratch folder, then
// turns the results into input files, a summary and, if asked, JSON. The input files are written
// first because both reports refer to them by their place in the returned list. Problems found by
// a walk decide the exit status; endings do not.
constexpr const char* kUsage =
    "usage: vmtool explore MEDIUM [--guide G] [--days N] [--seconds S] [--states N]\n"
    "                     [--scenario DIR] [--out DIR] [--json FILE]\n"
    "  Plays the medium's new game for guide G (0 to 6; without it every guide) headless, tries\n"
    "  every item of every menu from a copy of the state, and reports the endings reached, the\n"
    "  errors, fatal exits and hangs, the scenes loaded (with --scenario, those of the source\n"
    "  folder never loaded) and the counts. Each ending and problem gets an --input file in\n"
    "  DIR (default: explore) that replays it with Velmoranth --headless --new-game G.\n"
    "  --days N: paths end N days after the start (default 8); --seconds S: the walk of each\n"
    "  guide stops after S seconds; --states N: after N distinct states. Nothing is written\n"
    "  into the medium or the player's saves.\n";

std::set<std::string> scenarioScenes(const std::string& folder) {
    std::set<std::string> names;
    if (folder.empty()) return names;
    // The iterator throws on a missing folder; runExplore has checked that scenes exists before it
    // calls this.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(folder) / "scenes"))
        if (entry.path().extension() == ".vms") names.insert(entry.path().stem().string());
    return names;
}

}  // namespace

int runExplore(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    explore::Request r;
    std::string problem;
    if (!explore::parseArgs(args, r, problem)) return fail(problem);
    std::error_code ec;
    if (!fs::is_directory(r.medium, ec)) return fail(r.medium + ": no such medium folder");
    if (!r.scenario.empty() && !fs::is_directory(fs::path(r.scenario) / "scenes", ec))
        return fail(r.scenario + ": no scenes folder in it");
    // The clock count in the name keeps runs apart, so one does not delete the scratch folder of
    // another.
    const fs::path scratch =
        fs::temp_directory_path() /
        ("vmtool_explore_" +
         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<explore::GuideWalk> walks;
    // Without --guide the range is 0 to 6; with --guide 3 both bounds are 3 and the loop runs
    // once.
    for (int g = r.guide < 0 ? 0 : r.guide; g <= (r.guide < 0 ? 6 : r.guide); ++g) {
        const fs::path install = scratch / ("guide" + std::to_string(g));
        // The medium's path is made absolute so that it holds even if the working directory
        // changes during the walk.
        walks.push_back(
            {g, explore::walk({fs::absolute(r.medium).string(), install.string(), g}, r.limits)});
    }
    // With ec, a scratch folder that cannot be removed does not stop the reports.
    fs::remove_all(scratch, ec);
    const std::vector<std::string> inputs = explore::writeInputs(walks, r.out);
    const std::set<std::string> scenes = scenarioScenes(r.scenario);
    explore::writeSummary(std::cout, walks, scenes, inputs);
    if (!r.json.empty()) {
        std::ofstream json(r.json);
        explore::writeJson(json, walks, scenes, inputs);
        if (!json) return fail(r.json + ": cannot write");
    }
    // One problem in one guide is enough for status 1, after all reports are written.
    for (const auto& w : walks)
        if (!w.result.problems.empty()) return 1;
    return 0;
}

}  // namespace vmtool
