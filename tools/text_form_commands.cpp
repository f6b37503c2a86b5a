// vmtool msg and schedule: files built from a text form, and dumped back to it.
#include <cstdio>

#include "file_io.h"
#include "prs_file.h"
#include "resources/message_text.h"
#include "resources/text_lines.h"
#include "schedule_source.h"
#include "source_text.h"
#include "subcommand.h"

namespace vmtool {

namespace {

// Runs build and dump for two file formats through one routine, with a TextForm holding what
// differs between them: the wording and the two conversion functions. Build decodes a source file,
// converts it and writes the bytes to the output file; dump reads a file, unpacks it if compressed
// and prints the text. Converters signal failure by returning false with a problem filled in. A
// build problem carries a position in the source and goes through report, while a dump problem is
// plain text and goes through fail.
struct TextForm {
    const char* name;
    const char* help;
    const char* expected;
    bool (*build)(std::string_view source, std::vector<uint8_t>& out,
                  resources::SourceProblem& problem);
    bool (*dump)(std::span<const uint8_t> in, std::string& source, std::string& problem);
};

int runTextForm(const TextForm& form, const Args& args) {
    if (wantsHelp(args)) {
        std::puts(form.help);
        return 0;
    }
    std::vector<uint8_t> in, out;
    std::string problem, text;
    if (args.size() == 3 && args[0] == "build") {
        Diagnostic d;
        if (!readSourceFile(args[1], text, d)) return report({d});
        resources::SourceProblem p;
        // Conversion finishes before the output is opened, so a refused source leaves an existing
        // output file untouched.
        if (!form.build(text, out, p)) return report({{args[1], p.line, p.what, p.column}});
        if (!writeFile(args[2], out, problem)) return fail(problem);
        return 0;
    }
    if (args.size() == 2 && args[0] == "dump") {
        if (!readFile(args[1], in, problem)) return fail(problem);
        // The order matters: unpacking replaces the contents of in, and dump must see the plain
        // bytes. Both steps fill the same problem, and the file name is put in front here.
        if (!unpackIfCompressed(in, problem) || !form.dump(in, text, problem))
            return fail(args[1] + ": " + problem);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    return fail(std::string(form.name) + ": expected " + form.expected + " (see --help)");
}

}  // namespace

int runMsg(const Args& args) {
    static const TextForm form{
        "msg",
        "Usage: vmtool msg build IN.txt OUT.MSG\n"
        "       vmtool msg dump IN.MSG\n"
        "build converts the UTF-8 text form (each message starts with a line '@@ N') into a\n"
        "GBK message block; dump prints a block (plain or prs-compressed) in the text form,\n"
        "in UTF-8. The form is described in docs/vmtool.md.",
        "'build IN.txt OUT.MSG' or 'dump IN.MSG'", resources::buildMessageBlock,
        resources::dumpMessageBlock};
    return runTextForm(form, args);
}

int runSchedule(const Args& args) {
    // Initialised by position in the order of TextForm's fields. The first three are all plain
    // strings, so swapping them would still compile and only show in the messages.
    static const TextForm form{
        "schedule",
        "Usage: vmtool schedule build IN.txt OUT.SCH\n"
        "       vmtool schedule dump IN.SCH\n"
        "build writes a day schedule from lines 'PLACE HOUR SCENE' (SCENE: a letter and a\n"
        "number, or 'default'); dump prints a schedule (plain or prs-compressed) in that\n"
        "form. The form is described in docs/vmtool.md.",
        "'build IN.txt OUT.SCH' or 'dump IN.SCH'", buildSchedule, dumpSchedule};
    return runTextForm(form, args);
}

}  // namespace vmtool
