// vmtool graph: the story's map from a scenario folder, as DOT or drawn by Graphviz as SVG.
#include <cstdio>
#include <filesystem>

#include "file_io.h"
#include "graph_story.h"
#include "platform/host/child_programs.h"
#include "subcommand.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: vmtool graph SCENARIO -o FILE.svg|FILE.dot\n"
    "Draws the story of the scenario folder SCENARIO: for each day and place the scenes its\n"
    "schedule starts and at which hours, what each scene loads, its menus and where each\n"
    "item leads, the flags and words it sets and tests, and the endings (EXIT with the W47\n"
    "set before it). FILE.dot is written as it stands; FILE.svg is drawn by Graphviz's dot.\n";

int writeSvg(const std::string& dot, const fs::path& svg) {
    const fs::path source = fs::path(svg).replace_extension(".dot.tmp");
    std::string problem;
    if (!writeFile(source.string(), {reinterpret_cast<const uint8_t*>(dot.data()), dot.size()},
                   problem))
        return fail(problem);
    const auto status = platform::runProgram({"dot", "-Tsvg", "-o", svg.string(), source.string()});
    std::error_code ec;
    fs::remove(source, ec);
    if (!status) return fail("cannot run Graphviz's dot (install the graphviz package)");
    if (*status != 0) return fail("Graphviz's dot failed drawing " + svg.string());
    return 0;
}

}  // namespace

int runGraph(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() != 3 || args[1] != "-o") {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fs::path out = args[2];
    if (out.extension() != ".svg" && out.extension() != ".dot")
        return fail(out.string() + ": name a .svg or .dot file");
    ScenarioFolder folder;
    Diagnostics problems;
    readScenarioFolder(args[0], folder, problems);
    StoryMap map;
    readStoryMap(folder, map, problems);
    // The map is drawn from what could be read; the problems are the check's to explain.
    for (const auto& p : problems)
        if (p.severity == Severity::Error)
            std::fprintf(stderr, "vmtool: %s:%zu: %s\n", p.file.c_str(), p.line, p.what.c_str());
    const std::string dot = storyDot(map, nullptr);
    if (out.extension() == ".svg") return writeSvg(dot, out);
    std::string problem;
    if (!writeFile(out.string(), {reinterpret_cast<const uint8_t*>(dot.data()), dot.size()},
                   problem))
        return fail(problem);
    return 0;
}

}  // namespace vmtool
