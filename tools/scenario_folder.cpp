// Reads a scenario source folder: which files are scenes, templates and schedules.
#include "scenario_folder.h"

#include <algorithm>
#include <system_error>

#include "core/scenario_state.h"
#include "file_io.h"
#include "resources/text_lines.h"
#include "script/scenario_names.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// Sorts the files of a scenario source tree into scenes, each with its script, message text and
// pack, and into schedules by day. readScenarioFolder clears the result, then runs three readers
// that add to it in turn; scenes/ comes first because the templates fill just the place names
// still free after it. packOfScene settles which scene names count. A misfit is added to the
// problems and reading goes on, so one run can report many.
constexpr const char* kScriptExtension = ".vms";
constexpr const char* kTextExtension = ".txt";
constexpr const char* kPlaceTextsBase = "places";

// The regular files below a folder, in name order; none when the folder does not exist.
std::vector<fs::path> filesBelow(const fs::path& folder, bool recursive) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code a missing folder gives false here instead of throwing, and the caller
    // gets an empty list.
    if (!fs::is_directory(folder, ec)) return files;
    auto add = [&](const fs::directory_entry& e) {
        if (e.is_regular_file(ec) && e.path().filename().string()[0] != '.')
            files.push_back(e.path());
    };
    if (recursive)
        for (const auto& e : fs::recursive_directory_iterator(folder, ec)) add(e);
    else
        for (const auto& e : fs::directory_iterator(folder, ec)) add(e);
    // Directory iteration has no fixed order; sorting makes the problems come out alike on each
    // run and settles which of two duplicates is called the second.
    std::sort(files.begin(), files.end());
    return files;
}

void readPlaceTexts(const fs::path& file, std::vector<PlaceTexts>& table,
                    ScenarioProblems& problems) {
    std::vector<uint8_t> bytes;
    std::string why;
    std::vector<resources::SourceProblem> found;
    if (!readFile(file.string(), bytes, why)) {
        problems.push_back({file.string(), 0, why});
        return;
    }
    parsePlaceTexts(std::string(bytes.begin(), bytes.end()), script::kPlaceScriptCount, table,
                    found);
    for (const auto& p : found) problems.push_back({file.string(), p.line, p.what});
}

void readScenes(const fs::path& folder, ScenarioFolder& out, ScenarioProblems& problems) {
    // Subfolders below scenes/ are free to group files, since just the stem and extension decide
    // what a file is.
    for (const fs::path& file : filesBelow(folder, true)) {
        const std::string ext = file.extension().string(), base = file.stem().string();
        if (ext != kScriptExtension && ext != kTextExtension) {
            problems.push_back({file.string(), 0,
                                "is neither a script (.vms) nor a message text (.txt)"});
            continue;
        }
        const char* pack = packOfScene(base);
        if (!pack) {
            problems.push_back(
                {file.string(), 0,
                 "'" + base + "' is no member name the game loads: place defaults are the "
                 "SBG_ names of the place tables, character scenes 'S', a letter A to G, "
                 "a number 000 to 254 and a variant A, C or D, special scenes 'S', a "
                 "letter H to M and a number 000 to 254"});
            continue;
        }
        SceneFiles& scene = out.scenes[base];
        scene.pack = pack;
        fs::path& slot = ext == kScriptExtension ? scene.script : scene.messages;
        // The same name can turn up in two subfolders; the path later in sort order is kept, after
        // the problem is added.
        if (!slot.empty())
            problems.push_back({file.string(), 0, "gives " + base + ext + " a second time (also " +
                                                      slot.string() + ")"});
        slot = file;
    }
    // Pairs can be judged only once all files are in. A half scene is erased, which also frees a
    // place default name for addTemplates to fill.
    for (auto it = out.scenes.begin(); it != out.scenes.end();) {
        const SceneFiles& s = it->second;
        if (s.script.empty() || s.messages.empty()) {
            // An entry exists only through a file, so if the script is missing the message text is
            // there. With SA003C.vms alone the problem names that file and asks for SA003C.txt.
            const bool hasScript = !s.script.empty();
            problems.push_back({(hasScript ? s.script : s.messages).string(), 0,
                                std::string("has no ") + (hasScript ? "message text " : "script ") +
                                    it->first + (hasScript ? kTextExtension : kScriptExtension) +
                                    " in scenes/; a scene is both"});
            it = out.scenes.erase(it);
        } else {
            ++it;
        }
    }
}

// The place default scripts scenes/ leaves out come from templates/day (names ending in A
// or C) and templates/night (names ending in B), each copy with its place's texts of
// templates/places.txt.
void addTemplates(const fs::path& folder, ScenarioFolder& out, ScenarioProblems& problems) {
    std::map<std::string, SceneFiles> templates;
    std::vector<PlaceTexts> placeTexts(static_cast<size_t>(script::kPlaceScriptCount));
    for (const fs::path& file : filesBelow(folder, false)) {
        const std::string ext = file.extension().string(), base = file.stem().string();
        if (base == kPlaceTextsBase && ext == kTextExtension) {
            readPlaceTexts(file, placeTexts, problems);
            continue;
        }
        if ((base != "day" && base != "night") ||
            (ext != kScriptExtension && ext != kTextExtension)) {
            problems.push_back({file.string(), 0,
                                "is not a template: templates/ holds day.vms, day.txt, "
                                "night.vms, night.txt and places.txt"});
            continue;
        }
        SceneFiles& t = templates[base];
        t.pack = script::kDefaultScriptPack;
        (ext == kScriptExtension ? t.script : t.messages) = file;
    }
    // The night may keep the day's commands and say only its own texts.
    const auto dayT = templates.find("day"), nightT = templates.find("night");
    // The loan goes one way: a day without a script stays incomplete. It must come before the
    // check below, or a night with texts alone would be reported.
    if (dayT != templates.end() && nightT != templates.end() && nightT->second.script.empty() &&
        !nightT->second.messages.empty())
        nightT->second.script = dayT->second.script;
    for (const auto& [name, t] : templates)
        if (t.script.empty() || t.messages.empty())
            problems.push_back({(folder / name).string(), 0,
                                "a template needs both " + name + kScriptExtension + " and " +
                                    name + kTextExtension});
    for (int place = 0; place < script::kPlaceScriptCount; ++place)
        for (bool night : {false, true}) {
            const std::string base = script::placeScriptName(place, night);
            const auto t = templates.find(base.back() == 'B' ? "night" : "day");
            if (t == templates.end() || t->second.script.empty() || t->second.messages.empty())
                continue;
            SceneFiles copy = t->second;
            copy.texts = placeTexts[size_t(place)];
            // Set after the texts of places.txt, so the number wins over a key "place" given
            // there.
            copy.texts["place"] = std::to_string(place);
            // try_emplace leaves an existing entry alone, so a scene from scenes/ takes precedence
            // over the template.
            out.scenes.try_emplace(base, std::move(copy));
        }
}

void readSchedules(const fs::path& folder, ScenarioFolder& out, ScenarioProblems& problems) {
    for (const fs::path& file : filesBelow(folder, false)) {
        const std::string base = file.stem().string();
        const long day = base.substr(0, 3) == "DAY"
                             ? resources::parseNumber(base.substr(3), 0, 99999).value_or(-1)
                             : -1;
        // Rebuilding the member name refuses other spellings of a day: DAY5 also parses to 5, but
        // its member is DAY05.SCH. Two files therefore cannot claim the same day.
        if (file.extension() != kTextExtension || day < 0 ||
            script::scheduleMember(int(day)) != base + ".SCH") {
            problems.push_back({file.string(), 0,
                                "is not a schedule: schedules/ holds DAYnn.txt, nn the day of "
                                "the month in two digits or more"});
            continue;
        }
        out.schedules[int(day)] = file;
    }
    // The day is read from state the core keeps, so the reset has to come first; a caller that is
    // using that state should expect it to change.
    core::newGameReset();  // for the calendar a new game starts with
    const int firstDay = core::getWork(core::kWorkDay);
    // Also reached when schedules/ does not exist, as the list of files is then empty, so a
    // missing folder is reported through its missing first day.
    if (!out.schedules.count(firstDay)) {
        const std::string member = script::scheduleMember(firstDay).value_or("");
        problems.push_back({folder.string(), 0,
                            "has no " + member.substr(0, member.rfind('.')) + kTextExtension +
                                ": a new game starts on that day and reads its schedule first"});
    }
}

}  // namespace

const char* packOfScene(const std::string& base) {
    const std::string member = base + ".MSG";
    // Place defaults are tried first: an SBG_ name also starts with S and a letter, and the
    // pattern below would refuse it for lack of a number.
    for (int place = 0; place < script::kPlaceScriptCount; ++place)
        for (bool night : {false, true})
            if (script::placeMessageMember(place, night) == member)
                return script::kDefaultScriptPack;
    // The shortest name is S, a letter and three digits; the check also keeps base[1] and the
    // substr below in range.
    if (base.size() < 5 || base[0] != 'S') return nullptr;
    const int letter = base[1] - 'A';
    if (!script::scenarioPack(letter)) return nullptr;
    const bool character = letter < script::kCharacterLetters;
    // A character name loses its variant letter here: SA003C has six characters, so three are
    // taken from index 2, giving 003. SH012 has five and also gives three, 012.
    const auto number = resources::parseNumber(base.substr(2, base.size() - (character ? 3 : 2)), 0,
                                               script::kDefaultScriptNumber - 1);
    if (!number) return nullptr;
    // The highest levels try every variant there is.
    if (character && script::variantOrder(11).find(base.back()) == std::string_view::npos)
        return nullptr;
    // The name is built anew and compared, which catches what the parse lets through: SA03C yields
    // 3 and C, but the member is SA003C.MSG.
    const auto canonical = character
                               ? script::characterMessageMember(letter, int(*number), base.back())
                               : script::specialMessageMember(letter, int(*number));
    return canonical == member ? script::scenarioPack(letter) : nullptr;
}

void readScenarioFolder(const fs::path& root, ScenarioFolder& folder,
                        ScenarioProblems& problems) {
    // The old content of folder is dropped, while problems keeps what it held and is added to.
    folder = ScenarioFolder{};
    folder.root = root;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        problems.push_back({root.string(), 0, "is not a folder"});
        return;
    }
    readScenes(root / "scenes", folder, problems);
    addTemplates(root / "templates", folder, problems);
    readSchedules(root / "schedules", folder, problems);
}

}  // namespace vmtool
