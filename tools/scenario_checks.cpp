// Compiles a scenario source folder and checks what the game would otherwise meet in play.
#include "scenario_checks.h"

#include <cstring>
#include <optional>
#include <set>
#include <tuple>

#include "file_io.h"
#include "resources/byte_order.h"
#include "resources/message_text.h"
#include "resources/text_lines.h"
#include "scene_lint.h"
#include "schedule_source.h"
#include "script/command_table.h"
#include "script/scenario_names.h"
#include "script/script_assembler.h"
#include "source_text.h"
#include "voice_lines.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// Turns a folder of scene sources and day schedules into member bytes and reports the references
// between them that no source satisfies. compileScenario empties the result and hands it to a
// Checker, whose run compiles the scenes and gathers their voices, looks for the opening scene,
// then goes through the schedules. The names of all scenes are known before the first compile, so
// a reference may point at a scene that comes later. Findings are appended to the caller's list
// and the work goes on, so one run shows problems from many sources.
constexpr uint16_t kUnscheduled = 0xFFFF;

// A scenario as the schedule text form writes it: "A 3", "M 0".
std::string sceneName(int letter, int number) {
    // Letter 0 gives 'A' and 12 gives 'M'. sceneGap turns away a letter without a pack before it
    // builds a name here.
    return std::string(1, char('A' + letter)) + " " + std::to_string(number);
}

// "SM000.MSG" gives "SM000". Without a dot rfind returns npos, and substr then keeps the whole
// name.
std::string baseOf(const std::string& member) { return member.substr(0, member.rfind('.')); }

// One scene source compiled; templates serve several names with one source.
struct CompiledSource {
    CheckedScene scene;
    std::vector<VoiceLine> voices;
    fs::path messageFile;  // as problems name it
};

// Holds references to the folder, the result and the problem list, so all three must outlive it.
// Its caches and "reported once" sets span one whole run.
class Checker {
public:
    Checker(const ScenarioFolder& folder, CompiledScenario& out, ScenarioProblems& problems,
            const Translation* translation)
        : folder_(folder), out_(out), problems_(problems), translation_(translation) {
        // A name counts as provided even when its source later fails to compile, so one broken
        // scene does not also bring "no scene source provides" reports from everything that refers
        // to it.
        for (const auto& [base, files] : folder.scenes) provided_.insert(base);
    }
    void run();

private:
    const ScenarioFolder& folder_;
    CompiledScenario& out_;
    ScenarioProblems& problems_;
    const Translation* translation_;
    std::set<std::string> provided_;            // base names of every scene
    // By script and message file, and for template copies by their place texts.
    std::map<std::tuple<fs::path, fs::path, PlaceTexts>, CompiledSource> sources_;
    // Kept across all schedules: a default script missing on ten days is still one problem.
    std::set<std::string> missingDefaults_;     // reported once each
    std::map<std::string, std::string> voiceWhere_;  // voice file -> "FILE:LINE" of its text

    void problem(const fs::path& file, size_t line, std::string what) {
        problems_.push_back({file.string(), line, std::move(what)});
    }
    bool readText(const fs::path& file, std::string& text);
    void fillTexts(const SceneFiles& files, fs::path& script, std::string& scriptText,
                   fs::path& messages, std::string& messageText);
    const CompiledSource& compile(const SceneFiles& original);
    void translate(SceneFiles& files, std::string& scriptText, std::string& messageText) const;
    void checkLoads(const fs::path& script, const CheckedScene& source);
    std::string sceneGap(int letter, int number) const;
    void checkSchedule(int day, const fs::path& file);
    void addVoices(const CompiledSource& source);
};

// Why a scenario cannot be loaded: the message members it needs that no source provides.
std::string Checker::sceneGap(int letter, int number) const {
    // The letter comes from the high byte of a 16-bit word, so it can be far out of range. It is
    // tested first because the member names and sceneName below need a real letter.
    if (!script::scenarioPack(letter))
        return "letter " + std::to_string(letter) + " has no pack (letters are A to M)";
    // Each member is paired with the reason it is needed. The member is optional, and one without
    // a value is skipped below rather than reported.
    std::vector<std::pair<std::optional<std::string>, const char*>> needed;
    if (letter < script::kCharacterLetters) {
        needed.push_back({script::characterMessageMember(letter, number, 'A'),
                          "the variant A every level falls back to"});
        if (script::levelZeroFallback(0, number))
            needed.push_back({script::fallbackMessageMember(letter), "what level 0 plays"});
    } else {
        needed.push_back({script::specialMessageMember(letter, number), "the scene"});
    }
    std::string gap;
    for (const auto& [member, role] : needed)
        if (member && !provided_.count(baseOf(*member)))
            gap += std::string(gap.empty() ? "" : "; ") + "no scene source provides " +
                   baseOf(*member) + " (" + role + ")";
    // An empty string means the scene can be loaded; callers test for that instead of a separate
    // flag.
    return gap.empty() ? gap : "scenario " + sceneName(letter, number) + ": " + gap;
}

bool Checker::readText(const fs::path& file, std::string& text) {
    Diagnostic d;
    if (readSourceFile(file.string(), text, d)) return true;
    problems_.push_back(std::move(d));
    return false;
}

// A template's copy for one place: its texts filled in, its problems named by the place.
void Checker::fillTexts(const SceneFiles& files, fs::path& script, std::string& scriptText,
                        fs::path& messages, std::string& messageText) {
    // Only a template's copy has a "place" text. An ordinary scene returns here with its texts and
    // paths untouched.
    const auto place = files.texts.find("place");
    if (place == files.texts.end()) return;
    const std::string copy = " (the copy for place " + place->second + ")";
    // Appending to the path adds no separator, so "X.vms" becomes "X.vms (the copy for place 12)".
    // From here on it is a label for problems and no longer a file that can be opened, which is
    // why the sources are read before this.
    script += copy;
    messages += copy;
    std::vector<resources::SourceProblem> found;
    scriptText = fillPlaceTexts(scriptText, files.texts, found);
    for (const auto& p : found) problem(script, p.line, p.what);
    // Without this the script's problems would be reported a second time under the message file.
    found.clear();
    messageText = fillPlaceTexts(messageText, files.texts, found);
    for (const auto& p : found) problem(messages, p.line, p.what);
}

// Compiles a source on its first use and returns the stored result after that, so its problems are
// reported once however many names share it. The steps depend on their order: read, translate,
// fill in the place texts, then check. The returned reference stays valid because a std::map does
// not move its elements when others are added.
const CompiledSource& Checker::compile(const SceneFiles& original) {
    const auto [it, fresh] =
        sources_.try_emplace({original.script, original.messages, original.texts});
    CompiledSource& c = it->second;
    if (!fresh) return c;
    std::string scriptText, messageText;
    // A source that cannot be read keeps its default entry in the cache, so another name with the
    // same key does not read or report it again.
    if (!readText(original.script, scriptText) || !readText(original.messages, messageText))
        return c;
    // Marks where this source's own problems begin; the result's ok flag is worked out from them
    // at the end.
    const size_t before = problems_.size();
    SceneFiles files = original;
    if (translation_) translate(files, scriptText, messageText);
    fillTexts(files, files.script, scriptText, files.messages, messageText);
    checkSceneTexts(files.script.string(), scriptText, files.messages.string(), &messageText,
                    true, c.scene, problems_);
    // A Latin translation's pages wrap where its layout has them wrap.
    if (translation_ && translation_->latin)
        std::erase_if(problems_, [&](const Diagnostic& d) {
            // rfind with position 0 is a "starts with" test. Only warnings go; an error with the
            // same opening words would stay.
            return d.severity == Severity::Warning && d.what.rfind(kWrapWarning, 0) == 0;
        });
    std::vector<resources::SourceProblem> voiceProblems;
    // Taken from the text after translation and filling in, so the voice speaks the words the
    // message shows.
    c.voices = voiceLinesOf(messageText, voiceProblems);
    c.messageFile = files.messages;
    for (const auto& vp : voiceProblems) problem(files.messages, vp.line, vp.what);
    // Both checks read the assembled statements, so they are skipped when the script has errors or
    // produced no bytes.
    if (c.scene.assembly.errors.empty() && !c.scene.assembly.bytes.empty()) {
        checkLoads(files.script, c.scene);
        checkScheduledDays(files.script.string(), c.scene.assembly, folder_.schedules, problems_);
    }
    // The load, day and voice checks ran after checkSceneTexts had set ok, so an error among
    // everything added since the mark clears it here. Warnings alone leave it as it was.
    Diagnostics added(problems_.begin() + std::ptrdiff_t(before), problems_.end());
    c.scene.ok = c.scene.ok && !hasError(added);
    return c;
}

// The sources as the translation has them, before a template copy's texts are filled in.
void Checker::translate(SceneFiles& files, std::string& scriptText,
                        std::string& messageText) const {
    // The units are taken from the text while its {key}s still stand in it. The place texts are
    // translated separately below, and fillTexts then puts the translated ones in.
    scriptText = translatedText(*translation_, scriptText,
                                scriptUnits(files.script.stem().string(), scriptText));
    messageText = translatedText(*translation_, messageText,
                                 messageUnits(files.messages.stem().string(), messageText));
    files.texts = translatedPlaceTexts(*translation_, std::move(files.texts));
}

// LOADSC naming a scene that no source provides.
void Checker::checkLoads(const fs::path& script, const CheckedScene& source) {
    const ScriptView view = viewOf(script.string(), source.assembly);
    for (const auto& [pos, st] : view.statements) {
        // Statements without a command are passed over before the byte at their position is
        // compared with an opcode.
        if (!st.command || source.assembly.bytes[pos] != script::op::LOADSC) continue;
        // The high byte is the letter and the low byte the number: 3 is 0x0003, scene "A 3", and
        // 3072 is 0x0C00, scene "M 0".
        const auto code = static_cast<uint16_t>(view.operand(pos, 0));
        if ((code & 0xFF) == script::kDefaultScriptNumber) continue;  // the place's own
        const std::string gap = sceneGap(code >> 8, code & 0xFF);
        if (!gap.empty())
            problem(script, size_t(st.line), "LOADSC " + std::to_string(code) + ": " + gap);
    }
}

void Checker::checkSchedule(int day, const fs::path& file) {
    std::string text;
    Diagnostic d;
    if (!readSourceFile(file.string(), text, d)) {
        problems_.push_back(std::move(d));
        return;
    }
    ScheduleText schedule;
    resources::SourceProblem p;
    if (!parseSchedule(text, schedule, p)) {
        problems_.push_back({file.string(), p.line, p.what, p.column});
        return;
    }
    // Stored as soon as the text parses, before its scenes are checked, so a schedule that names a
    // missing scene is still in the result next to its problem.
    out_.schedules[day] = scheduleBytes(schedule);
    // Several hours can come from one line; a missing scene on it is then reported for the first
    // of them only.
    std::set<size_t> linesReported;
    for (int place = 0; place < int(resources::kSchedulePlaces); ++place) {
        bool placeReported = false;
        for (int hour = 0; hour < 24; ++hour) {
            const auto slot = schedule.slots.find({place, hour});
            // The value for an unlisted hour has its top bit set, so it takes the default script
            // path below, just like an hour that asks for it.
            const uint16_t word = slot == schedule.slots.end() ? kUnscheduled : slot->second.word;
            const size_t line = slot == schedule.slots.end() ? 0 : slot->second.line;
            // An hour no line lists is the file's business as a whole: named by its end.
            const size_t named = line ? line : schedule.lastLine;
            const std::string at = "place " + std::to_string(place) + " at hour " +
                                   std::to_string(hour) + (line ? "" : " (no line lists it)");
            // With the top bit clear the word names a scene, packed as for LOADSC. Such a word
            // comes from a listed slot, so its own line can be reported.
            if (!(word & 0x8000)) {
                const std::string gap = sceneGap(word >> 8, word & 0xFF);
                // The line is marked only when there is a gap; a good slot does not hide a later
                // bad one on the same line.
                if (!gap.empty() && linesReported.insert(line).second)
                    problem(file, line, at + ": " + gap);
                continue;
            }
            // These places have no default script to look up, so they must not reach
            // placeScriptName. One report covers the place for the day, even if all 24 hours are
            // left open.
            if (place >= script::kPlaceScriptCount) {
                if (!placeReported)
                    problem(file, named, at + " is left to a default script, and places " +
                                             std::to_string(script::kPlaceScriptCount) +
                                             " to " +
                                             std::to_string(resources::kSchedulePlaces - 1) +
                                             " have none: name a scene for every hour");
                placeReported = true;
                continue;
            }
            const bool night = script::nightHour(hour);
            const std::string base = script::placeScriptName(place, night);
            // The insert runs only for a missing script. Day and night scripts have different
            // names, so a place can be reported for each.
            if (!provided_.count(base) && missingDefaults_.insert(base).second)
                problem(file, named,
                        at + " runs its " + (night ? "night" : "day") + " default script " +
                            base + ", and no scene source or template provides it");
        }
    }
}

// One voice file speaks one text, wherever its marker stands.
void Checker::addVoices(const CompiledSource& source) {
    // The first line seen for a voice file is the one kept. Names that share a compiled source
    // come through here again with the same text, which passes without a problem.
    for (const VoiceLine& v : source.voices) {
        const std::string where = source.messageFile.string() + ":" + std::to_string(v.line);
        const auto [it, fresh] = out_.voices.try_emplace(v.file, v);
        if (fresh)
            voiceWhere_[v.file] = where;
        else if (it->second.text != v.text)
            problem(source.messageFile, v.line,
                    v.file + " speaks another text at " + voiceWhere_[v.file] +
                        ": give this line a voice number of its own");
    }
}

void Checker::run() {
    for (const auto& [base, files] : folder_.scenes) {
        const CompiledSource& c = compile(files);
        // Scenes with errors are left out of the result, but their voices are still gathered below
        // so that clashes show up in the same run.
        if (c.scene.ok) out_.scenes[base] = {files.pack, c.scene.assembly.bytes, c.scene.block};
        addVoices(c);
    }
    const auto opening = script::specialMessageMember(script::kOpeningLetter,
                                                      script::kOpeningNumber);
    if (opening && !provided_.count(baseOf(*opening)))
        problem(folder_.root / "scenes", 0,
                "has no " + baseOf(*opening) + ", the opening scene of every cycle of the day");
    for (const auto& [day, file] : folder_.schedules) checkSchedule(day, file);
}

}  // namespace

void compileScenario(const ScenarioFolder& folder, CompiledScenario& out,
                     ScenarioProblems& problems, const Translation* translation) {
    // The result starts empty, while problems keeps what the caller already had in it.
    out = CompiledScenario{};
    Checker(folder, out, problems, translation).run();
}

void checkScenarioFolder(const std::filesystem::path& root, CompiledScenario& out,
                         ScenarioProblems& problems, const Translation* translation) {
    ScenarioFolder folder;
    // Compiling goes on even when reading the folder found problems, and those come first in the
    // list.
    readScenarioFolder(root, folder, problems);
    compileScenario(folder, out, problems, translation);
}

}  // namespace vmtool
