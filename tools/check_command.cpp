// vmtool check: every mistake of scenes, message texts and scenario folders that can be
// known before play, all at once.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>

#include "picture_check.h"
#include "scenario_checks.h"
#include "scene_lint.h"
#include "schedule_source.h"
#include "source_text.h"
#include "subcommand.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// Hands each argument to the checker for its kind and gathers all findings in one list, so a
// problem in one file does not hide those of the next. runCheck collects the named scripts before
// anything is checked, because checkOne needs the whole set to tell whether a message text is
// already covered by its script. The list is sorted, counted and reported once, after the last
// argument.
constexpr const char* kUsage =
    "Usage: vmtool check FILE...\n"
    "Checks scene scripts (NAME.vms, with the message text NAME.txt beside it), message\n"
    "texts (.txt), day schedules (DAYnn.txt), scenario source folders and media (a folder\n"
    "with MainWnd.bmp: every picture the game reads), and prints\n"
    "every problem as "
    "FILE:LINE:COLUMN: error|warning: what. The exit status is 1 when one is an error.\n";

// DAYnn, the name of a day schedule's text form.
bool isScheduleName(const std::string& stem) {
    // The length is tested first, so indexes 3 and 4 exist: DAY07 passes, DAY7 and day07 do not.
    // The casts keep bytes above 0x7F from reaching isdigit as negative values.
    return stem.size() == 5 && stem.rfind("DAY", 0) == 0 && std::isdigit(uint8_t(stem[3])) &&
           std::isdigit(uint8_t(stem[4]));
}

void checkScheduleText(const std::string& file, Diagnostics& out) {
    std::string text;
    Diagnostic d;
    ScheduleText schedule;
    resources::SourceProblem p;
    // Each stage needs the one before it, so a file yields its read problem, its one parse
    // problem, or the findings on its scenes.
    if (!readSourceFile(file, text, d))
        out.push_back(d);
    else if (!parseSchedule(text, schedule, p))
        out.push_back({file, p.line, p.what, p.column});
    else
        checkScheduleScenes(file, out);
}

void checkOne(const fs::path& path, const std::set<fs::path>& scripts, Diagnostics& out) {
    std::error_code ec;
    const std::string ext = path.extension().string();
    // The medium test must come first, since any other folder is taken for a scenario. With ec, a
    // path that cannot be examined gives false instead of throwing and falls through to the tests
    // by extension.
    if (fs::is_directory(path, ec) && isMediumFolder(path)) {
        checkMediumPictures(path, out);
    } else if (fs::is_directory(path, ec)) {
        CompiledScenario scenario;
        checkScenarioFolder(path, scenario, out);
    } else if (ext == ".vms") {
        CheckedScene scene;
        checkScene(path.string(), fs::path(path).replace_extension(".txt").string(), false, scene,
                   out);
    } else if (ext == ".txt" && isScheduleName(path.stem().string())) {
        checkScheduleText(path.string(), out);
    } else if (ext == ".txt") {
        // A message text named with its script is checked with it.
        if (!scripts.count(fs::path(path).replace_extension(".vms")))
            checkMessageText(path.string(), out);
    } else {
        out.push_back({path.string(), 0,
                       "is neither a scene script (.vms), a message text (.txt) nor a scenario "
                       "folder"});
    }
}

}  // namespace

int runCheck(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        // Status 2 marks a call without arguments, apart from the 1 that stands for errors found.
        return 2;
    }
    std::set<fs::path> scripts;
    for (const auto& a : args)
        if (fs::path(a).extension() == ".vms") scripts.insert(a);
    Diagnostics found;
    for (const auto& a : args) checkOne(a, scripts, found);
    // Duplicates go before the count, so the totals below agree with the lines that report prints.
    found = sortedUnique(std::move(found));
    size_t errors = 0;
    for (const auto& d : found) errors += d.severity == Severity::Error;
    const int status = report(found);
    if (!found.empty())
        std::fprintf(stderr, "vmtool check: %zu error%s, %zu warning%s\n", errors,
                     errors == 1 ? "" : "s", found.size() - errors,
                     found.size() - errors == 1 ? "" : "s");
    return status;
}

}  // namespace vmtool
