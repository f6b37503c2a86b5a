// vmtool: the scenario author's tool.
#include <cstdio>
#include <cstring>

#include "subcommand.h"

namespace vmtool {

namespace {

// One row here both lists a subcommand in the help and makes it callable: usage() prints the
// summaries in this order, and main() runs the first row whose name matches, so names must stay
// unique.
const Subcommand kSubcommands[] = {
    {"medium", "medium OUTDIR: write the demo installation medium", runMedium},
    {"script", "script asm IN.vms OUT.SCR | disasm IN.SCR [-o OUT.vms]: scenario scripts",
     runScript},
    {"prs", "prs compress|decompress IN OUT: convert a file to or from the prs form", runPrs},
    {"pack", "pack create|list|extract: build a pack archive, list or extract its members",
     runPack},
    {"msg", "msg build IN.txt OUT.MSG | dump IN.MSG: message blocks from and to text", runMsg},
    {"schedule", "schedule build IN.txt OUT.SCH | dump IN.SCH: day schedules from and to text",
     runSchedule},
    {"scenario", "scenario build SRCDIR OUTDIR | check SRCDIR: the scenario packs from sources",
     runScenario},
    {"check", "check FILE...: every mistake of scenes, message texts, scenario folders, media",
     runCheck},
    {"list", "list bg|cg|event|area|bgm|effect|voice|place|picture: the game's tables",
     runList},
    {"picture", "picture import IN.png OUT.bmp [--kind K] | export IN.bmp OUT.png: pictures",
     runPicture},
    {"graph", "graph SCENARIO -o FILE.svg|.dot: the story's map of schedules, scenes and endings",
     runGraph},
    {"sheet", "sheet SCENE|SCENARIO --medium M -o DIR: every page of the scenes, tiled in a PNG",
     runSheet},
    {"text", "text pot SRCDIR [-o OUT.pot] | apply SCENE.vms xx.po OUTDIR: texts to translate",
     runText},
    {"explore", "explore MEDIUM [--guide G] [--days N]: every path of a story's new games",
     runExplore},
};

void usage(FILE* out) {
    std::fputs("Usage: vmtool SUBCOMMAND [ARGS...]   (vmtool SUBCOMMAND --help for more)\n", out);
    // The name field is not printed, so a summary has to open with the subcommand's name itself.
    for (const auto& s : kSubcommands) std::fprintf(out, "  %s\n", s.summary);
}

}  // namespace

}  // namespace vmtool

int main(int argc, char** argv) {
    using namespace vmtool;
    // The count is tested first because argv[1] is null when no argument is given, and strcmp must
    // not get it.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        // Help that was asked for is normal output with status 0; a bare call is a usage error, on
        // stderr with status 2.
        usage(argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    // The match is exact and case-sensitive. The handler gets only what follows its name: "vmtool
    // prs compress a b" passes compress, a, b, and "vmtool prs" an empty list.
    for (const auto& s : kSubcommands)
        if (!std::strcmp(argv[1], s.name)) return s.run(Args(argv + 2, argv + argc));
    return fail(std::string("unknown subcommand '") + argv[1] + "' (try vmtool --help)");
}
