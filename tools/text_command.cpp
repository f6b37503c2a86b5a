// vmtool text pot: the translation template of every text a player reads in a scenario.
#include <cstdio>
#include <map>
#include <string>

#include <filesystem>

#include "file_io.h"
#include "source_text.h"
#include "translation.h"
#include "po_file.h"
#include "subcommand.h"
#include "text_units.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: vmtool text pot SRCDIR|SCENE.vms [-o OUT.pot]\n"
    "       vmtool text apply SCENE.vms xx.po OUTDIR\n"
    "Writes the gettext template (POT) of every text a player reads in the scenario folder\n"
    "SRCDIR: message pages, menu items, inline texts and the place texts of the templates,\n"
    "each with its context (scene and number), its source line and, as a translator note,\n"
    "its limit and the markers it must keep. Without -o the template goes to standard output.\n"
    "A lone scene's template holds its script's and its message text's texts; apply writes\n"
    "the scene translated (SCENE.vms and its .txt) into OUTDIR, for --run-script.\n"
    "vmtool scenario build SRCDIR OUTDIR --translation xx.po builds a translated folder.\n";

// These words reach the translator as a note on each entry of the template; nothing is measured
// here. The limits themselves are checked when a translation is read, by EntryCheck in
// translation.cpp.
std::string limitNote(TextKind kind) {
    switch (kind) {
        case TextKind::Page:
            return "a message page: 32 columns a line (16 Chinese characters, 32 Latin "
                   "letters), 3 lines at a time; Latin text is laid out by words";
        case TextKind::Item:
            return "a menu item: the list shows 10 columns (5 Chinese characters, 10 Latin "
                   "letters)";
        case TextKind::Inline:
            return "an inline text of the message window: each \\n starts a page; lines of 32 "
                   "columns (16 Chinese characters)";
        case TextKind::Place:
            return "a place's text, filled into the templates' {key}: one line";
    }
    // The four kinds have all returned above; this covers a value outside the enum, so the
    // function never ends without a result.
    return {};
}

// One entry per context and text, with every line it stands on.
std::vector<PoEntry> entriesOf(const std::vector<SourceUnits>& sources) {
    std::vector<PoEntry> entries;
    // Maps a context and text to the entry's position in entries. Positions stay right when
    // push_back moves the vector's storage, which pointers to entries would not.
    std::map<std::pair<std::string, std::string>, size_t> index;
    for (const auto& source : sources)
        for (const TextUnit& u : source.units) {
            const std::string reference = source.reference + ":" + std::to_string(u.line);
            const auto [it, fresh] = index.try_emplace({u.context, u.id}, entries.size());
            if (!fresh) {
                entries[it->second].references.push_back(reference);
                continue;
            }
            PoEntry e;
            e.context = u.context;
            e.id = u.id;
            e.references.push_back(reference);
            e.notes.push_back(limitNote(u.kind));
            std::string kept;
            // Each marker brings its own leading blank, so "~" and "@CLS()" give "keep the
            // markers: ~ @CLS()". A marker written twice is listed twice, since the check of a
            // translation counts them too.
            for (const std::string& m : markersOf(u.id)) kept += " " + m;
            if (!kept.empty()) e.notes.push_back("keep the markers:" + kept);
            entries.push_back(std::move(e));
        }
    return entries;
}

// Nothing is written when the sources have an error. The problems are reported on success as well,
// because collectTexts also returns true with warnings in the list.
int pot(const std::string& source, const std::string& out) {
    std::vector<SourceUnits> sources;
    Diagnostics problems;
    if (!collectTexts(source, sources, problems)) return report(problems);
    const std::string text = writePot(entriesOf(sources));
    if (out.empty()) {
        std::fputs(text.c_str(), stdout);
        return report(problems);
    }
    std::string why;
    if (!writeFile(out, std::vector<uint8_t>(text.begin(), text.end()), why)) return fail(why);
    return report(problems);
}

// The lone scene's two sources, translated, written under their names into the folder.
int apply(const fs::path& scene, const std::string& po, const fs::path& folder) {
    Translation translation;
    Diagnostics problems;
    // The whole translation is checked before the first file is written, so one with errors leaves
    // the output folder untouched.
    if (!readCheckedTranslation(scene, po, translation, problems)) return report(problems);
    fs::path messages = scene;
    messages.replace_extension(".txt");
    for (const fs::path& file : {scene, messages}) {
        std::string text;
        Diagnostic d;
        if (!readSourceFile(file.string(), text, d)) {
            problems.push_back(std::move(d));
            return report(problems);
        }
        // The stem is the scene name that collectTexts uses too, so contexts built here, such as
        // "SA003C item 2", equal the ones the template was written with. Any other name would
        // match no entry and leave the text untranslated.
        const std::string name = file.stem().string();
        // The units hold byte offsets into this very text, so it has to be passed on unchanged to
        // translatedText.
        const auto units = file == scene ? scriptUnits(name, text) : messageUnits(name, text);
        const std::string out = translatedText(translation, text, units);
        std::error_code ec;
        // The error code overload keeps a failure from throwing; it is not looked at here, and the
        // write below reports its own reason.
        fs::create_directories(folder, ec);
        std::string why;
        if (!writeFile((folder / file.filename()).string(),
                       std::vector<uint8_t>(out.begin(), out.end()), why))
            return fail(why);
    }
    return report(problems);
}

}  // namespace

// Picks the form by the exact number of arguments, so "pot SRCDIR -o" without a file name gets the
// usage text and exit code 2. Help that was asked for goes to standard output with code 0.
int runText(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (args.size() == 2 && args[0] == "pot") return pot(args[1], "");
    if (args.size() == 4 && args[0] == "pot" && args[2] == "-o") return pot(args[1], args[3]);
    if (args.size() == 4 && args[0] == "apply") return apply(args[1], args[2], args[3]);
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace vmtool
