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

// Turns a scenario folder into a drawing of its story. runGraph checks the arguments, loads the
// explorer's result if one is named, reads the folder into a StoryMap and has storyDot make the
// DOT text from both. That text is written as it stands for a .dot name, or goes through writeSvg,
// which runs Graphviz on a temporary copy. Arguments that do not fit print the usage on stderr and
// return 2.
constexpr const char* kUsage =
    "Usage: vmtool graph SCENARIO [--explored RESULT.json] -o FILE.svg|FILE.dot\n"
    "Draws the story of the scenario folder SCENARIO: for each day and place the scenes its\n"
    "schedule starts and at which hours, what each scene loads, its menus and where each\n"
    "item leads, the flags and words it sets and tests, and the endings (EXIT with the W47\n"
    "set before it). FILE.dot is written as it stands; FILE.svg is drawn by Graphviz's dot.\n"
    "With an explorer's result, the scenes it never loaded are drawn apart and the loads it\n"
    "took are drawn bold (docs/vmtool.md says which members of the result are read).\n";

// The explorer's result read into explored; false after saying why.
bool readExplored(const std::string& file, StoryExplored& explored) {
    std::vector<uint8_t> bytes;
    std::string problem;
    // The comma discards what fail returns, so the function yields false once the problem is
    // reported.
    if (!readFile(file, bytes, problem)) return fail(problem), false;
    if (!parseExplored({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, explored,
                       problem))
        return fail(file + ": " + problem), false;
    return true;
}

int writeSvg(const std::string& dot, const fs::path& svg) {
    // The source lies beside the picture under a name of its own: out/story.svg gives
    // out/story.dot.tmp, so a story.dot already there is not touched.
    const fs::path source = fs::path(svg).replace_extension(".dot.tmp");
    std::string problem;
    if (!writeFile(source.string(), {reinterpret_cast<const uint8_t*>(dot.data()), dot.size()},
                   problem))
        return fail(problem);
    const auto status = platform::runProgram({"dot", "-Tsvg", "-o", svg.string(), source.string()});
    std::error_code ec;
    // Removed before the status is looked at, so the failing returns below leave no source behind
    // either; ec keeps a failed removal from throwing.
    fs::remove(source, ec);
    // An empty status means the program did not run at all; a non-zero one means it ran and
    // failed.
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
    std::string source, output, explorer;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string* value = args[i] == "-o"           ? &output
                             : args[i] == "--explored" ? &explorer
                                                       : nullptr;
        // An option in last place has no value to take: it fails this test and, with value set,
        // the next one too, and so ends in the usage. A repeated option overwrites the earlier
        // value.
        if (value && i + 1 < args.size()) {
            *value = args[++i];
        } else if (source.empty() && !value && args[i][0] != '-') {
            source = args[i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (source.empty() || output.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fs::path out = output;
    if (out.extension() != ".svg" && out.extension() != ".dot")
        return fail(out.string() + ": name a .svg or .dot file");
    StoryExplored explored;
    if (!explorer.empty() && !readExplored(explorer, explored)) return 1;
    ScenarioFolder folder;
    Diagnostics problems;
    readScenarioFolder(source, folder, problems);
    StoryMap map;
    readStoryMap(folder, map, problems);
    // The map is drawn from what could be read; the problems are the check's to explain.
    report(problems);
    // Null and an empty result differ: with null every scene counts as reached, with an empty
    // StoryExplored every scene would be drawn as never reached.
    const std::string dot = storyDot(map, explorer.empty() ? nullptr : &explored);
    if (out.extension() == ".svg") return writeSvg(dot, out);
    std::string problem;
    if (!writeFile(out.string(), {reinterpret_cast<const uint8_t*>(dot.data()), dot.size()},
                   problem))
        return fail(problem);
    return 0;
}

}  // namespace vmtool
