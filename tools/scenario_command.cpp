// vmtool scenario: builds the game's scenario packs from a folder of sources, or checks it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "file_io.h"
#include "resources/pack.h"
#include "resources/pack_writer.h"
#include "scenario_checks.h"
#include "script/scenario_names.h"
#include "speech.h"
#include "subcommand.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// Runs the two forms of the scenario subcommand. Both compile the source folder, translated if a
// PO file is given, and stop with exit code 1 if that fails. check then prints a summary, while
// build groups the compiled members by pack, builds all packs in memory, writes them and finally
// has the voice files spoken. Nothing reaches the disk before every pack has been built.
constexpr const char* kUsage =
    "Usage: vmtool scenario build SRCDIR OUTDIR [--translation xx.po]\n"
    "       vmtool scenario check SRCDIR [--translation xx.po]\n"
    "build writes the scenario packs SYSTEM/SCHEDULE.DAT, SCDEF.DAT, SC_A.DAT to SC_G.DAT,\n"
    "SC_HIJKL.DAT and SC_M.DAT below OUTDIR from SRCDIR's scenes/, templates/ and\n"
    "schedules/ (docs/scenario-folder.md), and the voice files of their @P markers below\n"
    "OUTDIR/WAVE; check only runs the checks. Every problem is printed as\n"
    "FILE:LINE:COLUMN: error|warning: what; after an error nothing is written.\n"
    "--translation builds the texts a PO file translates (vmtool text pot makes its\n"
    "template); untranslated and fuzzy texts keep their source text.\n";

// Every pack the game reads scenes and schedules from, each written even when empty.
std::vector<const char*> packNames() {
    // find compares the pointers, not the characters, so letters that share a pack are merged here
    // when scenarioPack returns the same pointer for them. buildPacks keys by string, so a
    // repeated name would still give one pack.
    std::vector<const char*> names{script::kSchedulePack, script::kDefaultScriptPack};
    for (int letter = 0; letter < script::kLetterCount; ++letter) {
        const char* pack = script::scenarioPack(letter);
        if (std::find(names.begin(), names.end(), pack) == names.end()) names.push_back(pack);
    }
    return names;
}

// The host file of a pack below the medium folder: "SYSTEM\SC_A.DAT" as SYSTEM/SC_A.DAT.
fs::path packFile(const fs::path& medium, const char* pack) {
    // On hosts where the backslash is not a separator it would become part of the file name, so it
    // is replaced before the path is joined.
    std::string path = resources::packPath(pack);
    std::replace(path.begin(), path.end(), '\\', '/');
    return medium / path;
}

// Groups the members by pack name, builds the packs and files each result under its name. The
// result is judged by the whole problem list, so the caller must pass an empty one.
bool buildPacks(const CompiledScenario& scenario, std::map<std::string, std::vector<uint8_t>>& out,
                ScenarioProblems& problems) {
    std::map<std::string, std::vector<resources::PackInput>> members;
    // Indexing creates the entry, so a pack without scenes is still built.
    for (const char* pack : packNames()) members[pack];
    for (const auto& [base, scene] : scenario.scenes) {
        // A scene gives two members, and the script's name is derived from the message member's:
        // base "SA003C" starts from "SA003C.MSG".
        const std::string message = base + ".MSG";
        members[scene.pack].push_back({script::scriptMemberOf(message), scene.script});
        members[scene.pack].push_back({message, scene.messages});
    }
    for (const auto& [day, bytes] : scenario.schedules)
        members[script::kSchedulePack].push_back({*script::scheduleMember(day), bytes});
    // names and inputs run in parallel, and so do the problems and the built packs: index i is the
    // same pack in all four.
    std::vector<std::string> names;
    std::vector<std::vector<resources::PackInput>> inputs;
    for (auto& [pack, packMembers] : members) {
        names.push_back(pack);
        inputs.push_back(std::move(packMembers));
    }
    std::vector<std::vector<uint8_t>> built;
    const auto packProblems = resources::buildPacks(inputs, built);
    for (size_t i = 0; i < names.size(); ++i) {
        if (packProblems[i].empty())
            out[names[i]] = std::move(built[i]);
        else
            problems.push_back({resources::packPath(names[i]), 0, packProblems[i]});
    }
    return problems.empty();
}

// Reads and compiles the folder, translated when po names a PO file; prints every problem.
// True when there were none.
bool compile(const std::string& source, const std::string& po, CompiledScenario& scenario) {
    ScenarioProblems problems;
    Translation translation;
    // A translation that fails its check ends the run before the scenario is compiled, so only its
    // own problems are printed.
    if (!po.empty() && !readCheckedTranslation(source, po, translation, problems)) {
        report(problems);
        return false;
    }
    // A null translation leaves the texts as the sources have them; an empty Translation object is
    // not passed in its place.
    checkScenarioFolder(source, scenario, problems, po.empty() ? nullptr : &translation);
    return report(problems) == 0;
}

// Every voiced line of the scenes, spoken into the voice file its marker plays.
int speakVoices(const fs::path& folder, const std::map<std::string, VoiceLine>& voices) {
    // Returns before the folder is created, so a scenario without voices leaves no empty WAVE
    // folder.
    if (voices.empty()) return 0;
    std::error_code ec;
    // The result is not tested because it is also false when the folder already exists; only ec
    // tells of a failure.
    fs::create_directories(folder, ec);
    if (ec) return fail(folder.string() + ": cannot create the folder: " + ec.message());
    std::vector<VoiceJob> jobs;
    // The map has one entry per voice file, so each file is spoken once even if several messages
    // play it.
    for (const auto& [file, voice] : voices)
        jobs.push_back({spokenText(voice.text), folder / file, voice.group});
    std::string problem;
    if (!speakVoices(jobs, "scene voices", problem)) return fail(problem);
    return 0;
}

int build(const std::string& source, const fs::path& medium, const std::string& po) {
    CompiledScenario scenario;
    if (!compile(source, po, scenario)) return 1;
    std::map<std::string, std::vector<uint8_t>> packs;
    ScenarioProblems problems;
    if (!buildPacks(scenario, packs, problems)) return report(problems);
    std::error_code ec;
    fs::create_directories(packFile(medium, script::kSchedulePack).parent_path(), ec);
    if (ec) return fail(medium.string() + ": cannot create its SYSTEM folder: " + ec.message());
    // The first failed write ends the build; packs written before it stay on disk, and no voices
    // are spoken.
    for (const auto& [pack, bytes] : packs) {
        std::string problem;
        if (!writeFile(packFile(medium, pack.c_str()).string(), bytes, problem))
            return fail(problem);
    }
    return speakVoices(medium / "WAVE", scenario.voices);
}

// Stops after compiling: the packs are not built here, so a problem found by buildPacks appears
// only with build.
int check(const std::string& source, const std::string& po) {
    CompiledScenario scenario;
    if (!compile(source, po, scenario)) return 1;
    std::printf("%s: %zu scenes, %zu schedules, no errors\n", source.c_str(),
                scenario.scenes.size(), scenario.schedules.size());
    return 0;
}

}  // namespace

int runScenario(const Args& args) {
    if (wantsHelp(args)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    Args plain = args;
    std::string po;
    const auto option = std::find(plain.begin(), plain.end(), "--translation");
    if (option != plain.end() && option + 1 != plain.end()) {
        po = *(option + 1);
        // Removing the option with its value leaves the positional arguments, so "build SRC
        // --translation xx.po OUT" still counts as three. The value is copied first because erase
        // invalidates the iterator.
        plain.erase(option, option + 2);
    }
    if (plain.size() == 3 && plain[0] == "build") return build(plain[1], plain[2], po);
    if (plain.size() == 2 && plain[0] == "check") return check(plain[1], po);
    // Wrong usage gives exit code 2 and prints to stderr, whereas requested help goes to stdout
    // with 0.
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace vmtool
