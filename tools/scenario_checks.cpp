// Compiles a scenario source folder and checks what the game would otherwise meet in play.
#include "scenario_checks.h"

#include <cstring>
#include <optional>
#include <set>

#include "file_io.h"
#include "msg_source.h"
#include "resources/byte_order.h"
#include "scene_lint.h"
#include "schedule_source.h"
#include "source_text.h"
#include "script/command_table.h"
#include "script/script_assembler.h"
#include "script/scenario_names.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

constexpr uint16_t kUnscheduled = 0xFFFF;

// A scenario as the schedule text form writes it: "A 3", "M 0".
std::string sceneName(int letter, int number) {
    return std::string(1, char('A' + letter)) + " " + std::to_string(number);
}

std::string baseOf(const std::string& member) { return member.substr(0, member.rfind('.')); }

class Checker {
public:
    Checker(const ScenarioFolder& folder, CompiledScenario& out, ScenarioProblems& problems)
        : folder_(folder), out_(out), problems_(problems) {
        for (const auto& [base, files] : folder.scenes) provided_.insert(base);
    }
    void run();

private:
    const ScenarioFolder& folder_;
    CompiledScenario& out_;
    ScenarioProblems& problems_;
    std::set<std::string> provided_;            // base names of every scene
    std::map<fs::path, CheckedScene> sources_;  // by script file
    std::set<std::string> missingDefaults_;     // reported once each

    void problem(const fs::path& file, size_t line, std::string what) {
        problems_.push_back({file.string(), line, std::move(what)});
    }
    const CheckedScene& compile(const SceneFiles& files);
    void checkLoads(const SceneFiles& files, const CheckedScene& source);
    std::string sceneGap(int letter, int number) const;
    void checkSchedule(int day, const fs::path& file);
};

// Why a scenario cannot be loaded: the message members it needs that no source provides.
std::string Checker::sceneGap(int letter, int number) const {
    if (!script::scenarioPack(letter))
        return "letter " + std::to_string(letter) + " has no pack (letters are A to M)";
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
    return gap.empty() ? gap : "scenario " + sceneName(letter, number) + ": " + gap;
}

const CheckedScene& Checker::compile(const SceneFiles& files) {
    const auto [it, fresh] = sources_.try_emplace(files.script);
    CheckedScene& c = it->second;
    if (!fresh) return c;
    checkScene(files.script.string(), files.messages.string(), true, c, problems_);
    if (c.assembly.errors.empty() && !c.assembly.bytes.empty()) {
        const size_t before = problems_.size();
        checkLoads(files, c);
        c.ok = c.ok && problems_.size() == before;
    }
    return c;
}

// LOADSC naming a scene that no source provides.
void Checker::checkLoads(const SceneFiles& files, const CheckedScene& source) {
    const ScriptView view = viewOf(files.script.string(), source.assembly);
    for (const auto& [pos, st] : view.statements) {
        if (!st.command || source.assembly.bytes[pos] != script::op::LOADSC) continue;
        const auto code = static_cast<uint16_t>(view.operand(pos, 0));
        if ((code & 0xFF) == script::kDefaultScriptNumber) continue;  // the place's own
        const std::string gap = sceneGap(code >> 8, code & 0xFF);
        if (!gap.empty())
            problem(files.script, size_t(st.line), "LOADSC " + std::to_string(code) + ": " + gap);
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
    SourceProblem p;
    if (!parseSchedule(text, schedule, p)) {
        problems_.push_back({file.string(), p.line, p.what, p.column});
        return;
    }
    out_.schedules[day] = scheduleBytes(schedule);
    std::set<size_t> linesReported;
    for (int place = 0; place < int(resources::kSchedulePlaces); ++place) {
        bool placeReported = false;
        for (int hour = 0; hour < 24; ++hour) {
            const auto slot = schedule.slots.find({place, hour});
            const uint16_t word = slot == schedule.slots.end() ? kUnscheduled : slot->second.word;
            const size_t line = slot == schedule.slots.end() ? 0 : slot->second.line;
            // An hour no line lists is the file's business as a whole: named by its end.
            const size_t named = line ? line : schedule.lastLine;
            const std::string at = "place " + std::to_string(place) + " at hour " +
                                   std::to_string(hour) + (line ? "" : " (no line lists it)");
            if (!(word & 0x8000)) {
                const std::string gap = sceneGap(word >> 8, word & 0xFF);
                if (!gap.empty() && linesReported.insert(line).second)
                    problem(file, line, at + ": " + gap);
                continue;
            }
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
            if (!provided_.count(base) && missingDefaults_.insert(base).second)
                problem(file, named,
                        at + " runs its " + (night ? "night" : "day") + " default script " +
                            base + ", and no scene source or template provides it");
        }
    }
}

void Checker::run() {
    for (const auto& [base, files] : folder_.scenes) {
        const CheckedScene& c = compile(files);
        if (c.ok) out_.scenes[base] = {files.pack, c.assembly.bytes, c.block};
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
                     ScenarioProblems& problems) {
    out = CompiledScenario{};
    Checker(folder, out, problems).run();
}

void checkScenarioFolder(const std::filesystem::path& root, CompiledScenario& out,
                         ScenarioProblems& problems) {
    ScenarioFolder folder;
    readScenarioFolder(root, folder, problems);
    compileScenario(folder, out, problems);
}

}  // namespace vmtool
