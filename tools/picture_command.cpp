// vmtool picture: authors' pictures into the exact files the game reads, and back to PNG.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "file_io.h"
#include "picture_convert.h"
#include "picture_slots.h"
#include "platform/host/png_writer.h"
#include "subcommand.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// Turns authors' pictures into game BMPs and game BMPs into PNGs, one file or one folder at a
// time. The arguments become a Request, and slotFor settles which kind and size a file must have.
// The pixels are then converted in memory, and the result is written last. Helpers report failure
// through a problem string, which runPicture or exportOne hands to fail, while a folder import
// prints it per file and goes on.
constexpr const char* kUsage =
    "Usage: vmtool picture import IN.png|IN.bmp OUT.bmp [--kind KIND]\n"
    "       vmtool picture import INDIR OUTDIR [--kind KIND]\n"
    "       vmtool picture export IN.bmp OUT.png [--kind KIND]\n"
    "import writes a PNG (or a BMP the game reads) as the BMP the game reads for its kind:\n"
    "its size, 16-bit 5-5-5 (24-bit for tiles), rows as the game takes them, and for keyed\n"
    "kinds the see-through black where the PNG is transparent. A file the game's tables name\n"
    "(vmtool list) has its kind and size from them; --kind names it for other files. The\n"
    "folder form converts every .png and .bmp of INDIR. export writes a game BMP as a PNG.\n"
    "KIND: bg cg event map area marker tile full credit icon frame wall (docs/pictures.md)\n";

// What one run was asked to do. kind stays null when no --kind was given, so the tables alone must
// then name the file.
struct Request {
    std::string in, out;
    const graphics::PictureKind* kind = nullptr;
};

bool parseRequest(const Args& args, Request& r, std::string& problem) {
    std::vector<std::string> files;
    // --kind may stand before, between or after the two names; when it is repeated, the last one
    // counts.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--kind") {
            files.push_back(args[i]);
            continue;
        }
        // The end test comes first because args[i + 1] does not exist when --kind is the last
        // word. An unknown name leaves r.kind null, which fails here too.
        if (i + 1 == args.size() || !(r.kind = graphics::findPictureKind(args[i + 1]))) {
            problem = "--kind takes one of bg cg event map area marker tile full credit icon "
                      "frame wall";
            return false;
        }
        // Steps over the kind's name so that it is not counted as a file.
        ++i;
    }
    if (files.size() != 2) {
        problem = "picture import and export take IN and OUT (vmtool picture --help)";
        return false;
    }
    r.in = files[0];
    r.out = files[1];
    return true;
}

// The slot OUT (or IN, for an export) stands for: the tables' own when they name the file,
// else the kind's; a kind that disagrees with the tables is refused.
std::optional<graphics::PictureSlot> slotFor(const std::string& name,
                                             const graphics::PictureKind* kind,
                                             std::string& problem) {
    // Built at the first call and kept for the whole run, since named points into it. The result
    // is a copy.
    static const auto slots = allPictureSlots();
    const graphics::PictureSlot* named = findPictureSlot(slots, fs::path(name).filename().string());
    // Kinds are compared by address, which relies on every PictureKind pointer coming from the one
    // kind table.
    if (named && kind && named->kind != kind) {
        problem = fs::path(name).filename().string() + " is a " + std::string(named->kind->name) +
                  " picture in the game's tables, not a " + std::string(kind->name) + " picture";
        return std::nullopt;
    }
    // Tried before the kind, so a file the tables name keeps their slot even when --kind repeats
    // the same kind.
    if (named) return *named;
    if (kind) return graphics::slotOfKind(name, kind->name);
    problem = "no table of the game names " + fs::path(name).filename().string() +
              ": give its kind with --kind";
    return std::nullopt;
}

// Tells the author on stderr where the written picture differs from the source. At most one of the
// two pixel counts is above zero: black is moved in keyed slots only, and transparent pixels are
// blackened in opaque ones only.
void sayWhatChanged(const std::string& out, const ImportedPicture& p,
                    const graphics::PictureSlot& slot) {
    if (p.placed)
        std::fprintf(stderr, "%s: placed on the lower edge of the %dx%d %s picture, the rest "
                     "black\n", out.c_str(), p.width, p.height, std::string(slot.kind->name).c_str());
    if (p.movedOffKey)
        std::fprintf(stderr, "%s: %d black pixel%s moved to the nearest other colour (black is "
                     "see-through here)\n", out.c_str(), p.movedOffKey, p.movedOffKey == 1 ? "" : "s");
    if (p.blackened)
        std::fprintf(stderr, "%s: %d transparent pixel%s drawn black (a %s picture is opaque)\n",
                     out.c_str(), p.blackened, p.blackened == 1 ? "" : "s",
                     std::string(slot.kind->name).c_str());
}

bool importOne(const std::string& in, const std::string& out, const graphics::PictureKind* kind,
               std::string& problem) {
    // The slot comes from the output name: the source may be called anything, but the game finds
    // the result by its own name.
    const auto slot = slotFor(out, kind, problem);
    if (!slot) return false;
    std::vector<uint8_t> file;
    if (!readFile(in, file, problem)) return false;
    platform::RgbaPicture picture;
    ImportedPicture imported;
    // Reading needs the slot as well as writing: black in a BMP source for a keyed slot is read as
    // transparent and so is written as black again, not moved to another colour.
    if (!readSourcePicture(file, *slot, picture, problem) ||
        !importPicture(picture, *slot, imported, problem)) {
        problem = in + ": " + problem;
        return false;
    }
    // Written only after the whole conversion has succeeded, so a refused picture leaves an
    // existing OUT as it was.
    if (!writeFile(out, imported.bmp, problem)) return false;
    sayWhatChanged(out, imported, *slot);
    return true;
}

// A file of the folder goes to the name the tables spell it with, or its own stem + ".bmp".
std::string outputName(const fs::path& in, const fs::path& outDir) {
    // With a table name SYSTEM\BG_A00As.BMP, an input bg_a00as.png is looked up as bg_a00as.bmp
    // and written as BG_A00As.BMP. The table's folder is dropped, so the results all lie directly
    // in outDir.
    static const auto slots = allPictureSlots();
    const std::string bmpName = in.stem().string() + ".bmp";
    const graphics::PictureSlot* named = findPictureSlot(slots, bmpName);
    return (outDir / (named ? fileNameOf(named->file) : bmpName)).string();
}

// Imports each picture of INDIR itself, not of its subfolders. The same --kind applies to all of
// them, so a file the tables give another kind is reported as a failure.
int importFolder(const Request& r) {
    std::error_code ec;
    fs::create_directories(r.out, ec);
    int failures = 0;
    // The inputs are listed in full before the first file is written, so results landing in the
    // same folder cannot join the walk.
    std::vector<fs::path> inputs;
    // If the folder can't be opened, ec takes the error and the loop runs zero times; the test for
    // empty inputs then reports it.
    for (const auto& entry : fs::directory_iterator(r.in, ec)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".png" || ext == ".PNG" || ext == ".bmp" || ext == ".BMP")
            inputs.push_back(entry.path());
    }
    // A directory walk has no fixed order; sorting makes the messages come out the same on each
    // run.
    std::sort(inputs.begin(), inputs.end());
    for (const auto& in : inputs) {
        std::string problem;
        // One bad picture does not stop the rest; it only makes the exit code 1.
        if (!importOne(in.string(), outputName(in, r.out), r.kind, problem)) {
            std::fprintf(stderr, "%s: error: %s\n", in.string().c_str(), problem.c_str());
            ++failures;
        }
    }
    if (inputs.empty()) return fail(r.in + ": no .png or .bmp files to import");
    return failures ? 1 : 0;
}

int exportOne(const Request& r) {
    std::string problem;
    auto slot = slotFor(r.in, r.kind, problem);
    std::vector<uint8_t> file;
    if (!readFile(r.in, file, problem)) return fail(problem);
    if (!slot) {
        // Any 16-bit picture the game could draw; 24-bit ones are the frame's tiles.
        const bool tile = file.size() >= 30 && file[28] == 24;
        // Byte 28 is the low byte of the bit count in a BMP header, and the length test above
        // keeps a short file from being read past its end. The kind chosen here decides whether
        // the pixels are read as 24-bit or 16-bit.
        slot = graphics::slotOfKind(r.in, tile ? "tile" : "full");
    }
    platform::RgbaPicture picture;
    if (!exportPicture(file, *slot, picture, problem)) return fail(r.in + ": " + problem);
    const auto png = platform::encodeRgbaPng(picture.width, picture.height, picture.rgba);
    if (!png) return fail(r.out + ": the PNG could not be made");
    if (!writeFile(r.out, *png, problem)) return fail(problem);
    return 0;
}

}  // namespace

int runPicture(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A missing or unknown action prints the usage on stderr and gives 2, apart from the failures
    // of a conversion.
    if (args.empty() || (args[0] != "import" && args[0] != "export")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Request r;
    std::string problem;
    if (!parseRequest(Args(args.begin() + 1, args.end()), r, problem)) return fail(problem);
    // Handled before the folder test, so export takes single files only.
    if (args[0] == "export") return exportOne(r);
    std::error_code ec;
    // A path that does not exist is no directory and sets ec instead of throwing; importOne then
    // reports that it can't be read.
    if (fs::is_directory(r.in, ec)) return importFolder(r);
    if (!importOne(r.in, r.out, r.kind, problem)) return fail(problem);
    return 0;
}

}  // namespace vmtool
