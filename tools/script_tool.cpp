// vmtool script: assembles scenario scripts and disassembles them back to source.
#include <cstdio>
#include <string>
#include <vector>

#include "file_io.h"
#include "resources/msgblock.h"
#include "scene_lint.h"
#include "source_text.h"
#include "script/interpreter.h"
#include "script/script_assembler.h"
#include "script_line_map.h"
#include "subcommand.h"

namespace vmtool {

namespace {

// Assembles a script source into a binary file, or turns such a file back into source on standard
// output or in a named file. runScript picks the direction from the argument count and the first
// word, then hands over to assemble or disassemble, whose result becomes the exit status. Each of
// these stops at the first step that fails, and writes its output only once the conversion is
// done.
constexpr const char* kUsage =
    "Usage: vmtool script asm IN.vms OUT.SCR [--map]   assemble a script (see\n"
    "                                docs/script-language.md); --map also writes OUT.SCR.map,\n"
    "                                the source lines the game names in script errors\n"
    "       vmtool script disasm IN.SCR [-o OUT.vms]   write a script as source\n";

// A source larger than this is not a script anyone wrote by hand.
constexpr size_t kSourceLimit = 16u << 20;

int assemble(const std::string& in, const std::string& outPath, bool withMap) {
    std::string source, problem;
    Diagnostic d;
    if (!readSourceFile(in, source, d)) return report({d});
    // Measured on the decoded text; a source of exactly 16,777,216 bytes still passes.
    if (source.size() > kSourceLimit) return report({{in, 0, "the source is over 16 MB"}});
    const script::Assembly result = script::assembleScript(source);
    if (!result.errors.empty()) return report(assemblyDiagnostics(in, result));
    if (!writeFile(outPath, result.bytes, problem)) return fail(problem);
    // The map is written after the script, so if this fails the assembled script is already on
    // disk although the command reports failure.
    if (withMap && !writeLineMapBeside(outPath, in, result, problem)) return fail(problem);
    return 0;
}

int disassemble(const std::string& in, const std::string& outPath) {
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!readFile(in, bytes, problem)) return fail(problem);
    // Tested before the size, so a message block of any length gets the hint about the right
    // command.
    if (resources::hasMsgTag(bytes))
        return report({{in, 0, "is a message block, not a script (vmtool msg dump reads it)"}});
    if (bytes.size() > static_cast<size_t>(script::kScriptBufferSize))
        return fail(in + ": the script is over " + std::to_string(script::kScriptBufferSize) +
                    " bytes");
    const std::string text = script::disassembleScript(bytes);
    // An empty path stands for standard output; runScript passes one when "-o" is absent.
    if (outPath.empty()) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    if (!writeFile(outPath, {data, text.size()}, problem)) return fail(problem);
    return 0;
}

}  // namespace

int runScript(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Each form must match in count and position, so "--map" counts only as the last argument and
    // "-o" only before the output name. Anything else falls through to the usage text on standard
    // error with status 2, apart from the 1 that fail returns.
    if (args.size() == 3 && args[0] == "asm") return assemble(args[1], args[2], false);
    if (args.size() == 4 && args[0] == "asm" && args[3] == "--map")
        return assemble(args[1], args[2], true);
    if (args.size() == 2 && args[0] == "disasm") return disassemble(args[1], "");
    if (args.size() == 4 && args[0] == "disasm" && args[2] == "-o")
        return disassemble(args[1], args[3]);
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace vmtool
