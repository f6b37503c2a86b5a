// vmtool sheet: a contact sheet of every page of a scene or of every scene of a scenario
// folder, as the engine shows them, with an HTML index of the sheets.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "file_io.h"
#include "platform/host/png_writer.h"
#include "scenario_checks.h"
#include "sheet_pages.h"
#include "subcommand.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: vmtool sheet SCENE.vms|SCENE.SCR|SCENARIO --medium M -o DIR\n"
    "Plays each scene on its own on the medium M, headless, clicking through every wait, and\n"
    "writes DIR/NAME.png with its pages tiled at half size and numbered, and DIR/index.html.\n"
    "The scene is played once for each way through its menus (every item, four menus deep at\n"
    "the most), and each page is shown once. SCENARIO is a scenario source folder: each of\n"
    "its scenes that builds is played.\n";

// One scene to play. The name becomes the PNG's file name and the heading in the index.
struct SceneToSheet {
    std::string name;
    fs::path script, messages;  // messages empty: found beside the script
};

// The scenes of a scenario folder that build, written into the scratch folder; built says
// whether every scene did. False when they cannot be written.
bool buildScenes(const fs::path& source, const fs::path& scratch, std::vector<SceneToSheet>& scenes,
                 bool& built) {
    // The folder is compiled in memory and its problems are printed first. The scenes are then
    // written out as files, because a run takes its script and messages by path.
    CompiledScenario scenario;
    ScenarioProblems problems;
    checkScenarioFolder(source, scenario, problems);
    // The scenes that built are sheeted all the same; the problems fail the run.
    built = report(problems) == 0;
    const fs::path folder = scratch / "scenes";
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The scene's base name serves for both files and for the sheet, so script and messages stay
    // paired.
    for (const auto& [base, scene] : scenario.scenes) {
        SceneToSheet s{base, folder / (base + ".SCR"), folder / (base + ".MSG")};
        std::string problem;
        if (!writeFile(s.script.string(), scene.script, problem) ||
            !writeFile(s.messages.string(), scene.messages, problem)) {
            // The problem is printed here, so the caller only has to return its exit status.
            fail(problem);
            return false;
        }
        scenes.push_back(std::move(s));
    }
    return true;
}

// Works byte by byte. Both replaced characters are ASCII, so the bytes of a multi-byte UTF-8
// character pass through unchanged.
std::string htmlText(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

// Each page's way: the items chosen before it, and whether it is a menu.
std::string pageList(const std::vector<SheetPage>& pages) {
    std::string list;
    for (const SheetPage& page : pages) {
        std::string way;
        // Choices count from 0 but are shown from 1: the choices 0 and 2 read "after the items 1,
        // 3".
        for (int item : page.choices) way += (way.empty() ? "" : ", ") + std::to_string(item + 1);
        list += "<li>" + std::string(page.menu ? "the menu" : "a page") +
                (way.empty() ? "" : " after the items " + way) + "</li>";
    }
    return list;
}

// The runs' scratch folder, removed however the sheet ends.
struct Scratch {
    fs::path path;
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Plays the scenes one after another and gathers the index as it goes. The result is 1 if a scene
// did not build or its run failed, even though the other sheets are written.
int sheet(const fs::path& target, const fs::path& medium, const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) return fail(out.string() + ": cannot create the folder: " + ec.message());
    // The random number keeps two sheets made at the same time out of each other's scratch folder.
    // The limits on frames, runs and menu depth stay at their defaults.
    SheetRun run{medium, fs::temp_directory_path() /
                             ("vmtool_sheet_" + std::to_string(std::random_device{}()))};
    // Must stand before the first return below: buildScenes already writes into this folder, and
    // the runs add to it.
    const Scratch scratch{run.scratch};
    std::vector<SceneToSheet> scenes;
    bool built = true;
    if (fs::is_directory(target)) {
        if (!buildScenes(target, run.scratch, scenes, built)) return 1;
    } else {
        // A single file is played as it is, and its empty messages path leaves the run's own
        // message setting untouched.
        scenes.push_back({target.stem().string(), target, {}});
    }
    std::string index = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Pages of " +
                        htmlText(target.filename().string()) + "</title></head><body>\n";
    int status = built ? 0 : 1;
    for (const auto& scene : scenes) {
        std::vector<SheetPage> pages;
        std::string problem;
        // A scene that fails gets its problem in the index in place of a picture, and the loop
        // goes on. A picture that cannot be written instead ends the command at once, before any
        // index is written.
        if (!takePages(run, scene.script, scene.messages, pages, problem)) {
            std::fprintf(stderr, "vmtool: %s\n", problem.c_str());
            index += "<h2>" + htmlText(scene.name) + "</h2><p>" + htmlText(problem) + "</p>\n";
            status = 1;
            continue;
        }
        const SheetPicture picture = sheetOf(pages);
        const std::string png = scene.name + ".png";
        if (!platform::writeRgbPng((out / png).string(), picture.width, picture.height,
                                   picture.rgb))
            return fail((out / png).string() + ": cannot write the sheet");
        // The list is an ordered one, so the browser's numbers match those drawn above the tiles:
        // both count the pages from 1 in the same order.
        index += "<h2>" + htmlText(scene.name) + "</h2><p>" + std::to_string(pages.size()) +
                 " pages</p><img src=\"" + htmlText(png) + "\" alt=\"" + htmlText(scene.name) +
                 "\">\n<ol>" + pageList(pages) + "</ol>\n";
    }
    std::ofstream html(out / "index.html");
    html << index << "</body></html>\n";
    if (!html) return fail((out / "index.html").string() + ": cannot write the index");
    return status;
}

}  // namespace

// Returns 2 with the usage on standard error for bad arguments, and 1 for failures of the work
// itself.
int runSheet(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::string target, medium, out;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option takes the next argument as its value. One that stands last has none and falls
        // through to the usage, since it starts with a dash; so do an unknown option and a second
        // target.
        std::string* value = args[i] == "-o" ? &out : args[i] == "--medium" ? &medium : nullptr;
        if (value && i + 1 < args.size())
            *value = args[++i];
        else if (target.empty() && args[i][0] != '-')
            target = args[i];
        else
            return std::fputs(kUsage, stderr), 2;
    }
    if (target.empty() || medium.empty() || out.empty()) return std::fputs(kUsage, stderr), 2;
    // Both paths are checked before sheet runs, so a mistyped one does not leave a new output
    // folder behind.
    if (!fs::exists(target)) return fail(target + ": no such scene or scenario folder");
    if (!fs::is_directory(medium)) return fail(medium + ": no such medium folder");
    return sheet(target, medium, out);
}

}  // namespace vmtool
