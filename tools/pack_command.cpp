// vmtool pack: creates a pack from files, lists its members, extracts one.
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "file_io.h"
#include "prs_file.h"
#include "resources/pack.h"
#include "resources/pack_writer.h"
#include "resources/prs.h"
#include "subcommand.h"

namespace vmtool {

namespace {

// Expects args[0] to be the subcommand, args[1] the output and the rest input files. The output is
// written only after every input was read and the pack was built, so an earlier failure leaves an
// existing file untouched.
int create(const Args& args) {
    if (args.size() < 3) return fail("pack create: expected OUT.DAT and at least one FILE");
    std::vector<resources::PackInput> members;
    std::string problem;
    for (size_t i = 2; i < args.size(); ++i) {
        resources::PackInput m;
        // Folders are dropped and letters raised, so art/title.bmp is stored as TITLE.BMP; files
        // of the same name from two folders therefore ask for the same member name.
        m.name = std::filesystem::path(args[i]).filename().string();
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : m.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!readFile(args[i], m.data, problem)) return fail(problem);
        members.push_back(std::move(m));
    }
    std::vector<uint8_t> pack;
    if (!resources::buildPack(members, pack, problem)) return fail(args[1] + ": " + problem);
    if (!writeFile(args[1], pack, problem)) return fail(problem);
    return 0;
}

// Prints a row per member while walking the pack. A member that runs past the end does not stop
// the listing; the first such name is kept and turns into a failure after the rows are out.
int list(const Args& args) {
    if (args.size() != 2) return fail("pack list: expected PACK");
    std::vector<uint8_t> pack;
    std::string problem, pastEnd;
    if (!readFile(args[1], pack, problem)) return fail(problem);
    problem = resources::walkPack(pack, [&](const resources::PackMember& m) {
        std::string unpacked = "-";
        // This test must come before the stream is looked at, because subspan may not reach beyond
        // the pack. The dash stays when no unpacked size can be read from the stream.
        if (m.offset + m.storedSize > pack.size()) {
            unpacked = "past end";
            if (pastEnd.empty()) pastEnd = std::string(m.name);
        } else if (auto size = resources::prsDeclaredSize(
                       std::span(pack).subspan(m.offset, m.storedSize))) {
            unpacked = std::to_string(*size);
        }
        // The name is printed by its length, as a view need not end in a NUL.
        std::printf("%-12.*s %10u %10s\n", int(m.name.size()), m.name.data(), m.storedSize,
                    unpacked.c_str());
        return false;
    });
    if (!problem.empty()) return fail(args[1] + ": " + problem);
    if (!pastEnd.empty()) return fail(args[1] + ": member " + pastEnd + " runs past the end");
    return 0;
}

// Accepts -o FILE at any place after the subcommand, the last one winning. A final -o without a
// value counts as an ordinary word, so PACK MEMBER -o makes three words and gets the usage error.
int extract(const Args& args) {
    std::string output;
    Args rest;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else
            rest.push_back(args[i]);
    }
    if (rest.size() != 2) return fail("pack extract: expected PACK MEMBER [-o FILE]");
    const std::string& member = rest[1];
    if (output.empty()) output = member;
    std::vector<uint8_t> pack, plain;
    std::string problem;
    if (!readFile(rest[0], pack, problem)) return fail(problem);
    const auto data = resources::findMember(pack, member, problem);
    if (!data) {
        // An empty problem here means the pack was searched without an error and the name was not
        // found; otherwise the lookup's own message is kept.
        if (problem.empty()) problem = "no member named " + member + " (names are case-sensitive)";
        return fail(rest[0] + ": " + problem);
    }
    // Unpacking finishes in memory before the output is opened, so a damaged stream creates no
    // file.
    if (!decompressStream(*data, plain, problem))
        return fail(rest[0] + ": member " + member + ": " + problem);
    if (!writeFile(output, plain, problem)) return fail(problem);
    return 0;
}

}  // namespace

int runPack(const Args& args) {
    if (wantsHelp(args)) {
        std::puts(
            "Usage: vmtool pack create OUT.DAT FILE...\n"
            "       vmtool pack list PACK\n"
            "       vmtool pack extract PACK MEMBER [-o FILE]\n"
            "create stores each FILE compressed, named by its upper-cased file name (at most\n"
            "12 characters); list prints each member's name, stored and unpacked size;\n"
            "extract writes one member's plain bytes to FILE (default: the member's name).");
        return 0;
    }
    // The handlers receive the whole list, subcommand included, which is why they count their own
    // arguments from index 1.
    if (!args.empty() && args[0] == "create") return create(args);
    if (!args.empty() && args[0] == "list") return list(args);
    if (!args.empty() && args[0] == "extract") return extract(args);
    return fail("pack: expected create, list or extract (see --help)");
}

}  // namespace vmtool
