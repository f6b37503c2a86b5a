// vmtool prs: compresses a file into a prs stream, or decompresses one.
#include <cstdio>

#include "file_io.h"
#include "prs_file.h"
#include "resources/prs_compress.h"
#include "subcommand.h"

namespace vmtool {

// Loads IN whole into memory, converts it as the first argument says and writes OUT last, so a
// failed read or conversion leaves OUT untouched. Each error ends the command through fail, with
// the input's name put before a decompression problem.
int runPrs(const Args& args) {
    if (wantsHelp(args)) {
        std::puts("Usage: vmtool prs compress IN OUT\n"
                  "       vmtool prs decompress IN OUT\n"
                  "compress writes IN as a prs stream (the form of every pack member), with\n"
                  "the smallest parse the format allows; decompress writes the plain bytes.");
        return 0;
    }
    if (args.size() != 3 || (args[0] != "compress" && args[0] != "decompress"))
        return fail("prs: expected 'compress IN OUT' or 'decompress IN OUT' (see --help)");
    std::vector<uint8_t> in, out;
    std::string problem;
    if (!readFile(args[1], in, problem)) return fail(problem);
    if (args[0] == "compress") {
        // Exactly 4,294,967,295 bytes still pass; a larger input is refused before any compression
        // work is done on it.
        if (in.size() > UINT32_MAX) return fail(args[1] + ": larger than 4 GiB");
        out = resources::prsCompress(in);
    } else if (!decompressStream(in, out, problem)) {
        return fail(args[1] + ": " + problem);
    }
    if (!writeFile(args[2], out, problem)) return fail(problem);
    return 0;
}

}  // namespace vmtool
