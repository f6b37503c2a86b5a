// Compiles a scenario source folder and checks what the game would otherwise meet in play.
#include "scenario_checks.h"

#include <cstring>
#include <optional>
#include <set>
#include <tuple>

#include "file_io.h"
#include "msg_source.h"
#include "msgwin/message_window.h"
#include "resources/byte_order.h"
#include "schedule_source.h"
#include "voice_lines.h"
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

// True when the page (one line of a text, no line feed) stays on one line of the window.
bool fitsOneLine(const std::string& page) {
    static msgwin::TextBuffer laidOut;
    msgwin::layOutText(page.c_str(), laidOut);
    return !std::memchr(laidOut.data(), '\n', strnlen(laidOut.data(), laidOut.size()));
}

// One scene source compiled; templates serve several names with one source.
struct CompiledSource {
    bool ok = false;
    script::Assembly assembly;
    MessageSources messages;
    std::vector<uint8_t> block;
    std::vector<VoiceLine> voices;
    fs::path messageFile;  // as problems name it
};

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
    // By script and message file, and for template copies by their place texts.
    std::map<std::tuple<fs::path, fs::path, PlaceTexts>, CompiledSource> sources_;
    std::set<std::string> missingDefaults_;     // reported once each
    std::map<std::string, std::string> voiceWhere_;  // voice file -> "FILE:LINE" of its text

    void problem(const fs::path& file, size_t line, std::string what) {
        problems_.push_back({file.string(), line, std::move(what)});
    }
    bool readText(const fs::path& file, std::string& text);
    void fillTexts(const SceneFiles& files, fs::path& script, std::string& scriptText,
                   fs::path& messages, std::string& messageText);
    const CompiledSource& compile(const SceneFiles& original);
    void checkPages(const fs::path& file, size_t line, std::string_view gbk, bool linePerPage);
    void checkCommands(const SceneFiles& files, const CompiledSource& source);
    void checkTargets(const SceneFiles& files, const CompiledSource& source);
    std::string sceneGap(int letter, int number) const;
    void checkSchedule(int day, const fs::path& file);
    void addVoices(const CompiledSource& source);
};

bool Checker::readText(const fs::path& file, std::string& text) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readFile(file.string(), bytes, why)) {
        const std::string prefix = file.string() + ": ";
        problem(file, 0, why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why);
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// Every page of a GBK text, each on its own source line or all on one.
void Checker::checkPages(const fs::path& file, size_t line, std::string_view gbk,
                         bool linePerPage) {
    size_t k = 0;
    for (std::string_view page : splitOn(gbk, '\n')) {
        if (!fitsOneLine(std::string(page)))
            problem(file, line + (linePerPage ? k : 0),
                    "the text is wider than the message window's 32 columns (16 Chinese "
                    "characters; markers and blanks take none): break it into pages");
        ++k;
    }
}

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

// A template's copy for one place: its texts filled in, its problems named by the place.
void Checker::fillTexts(const SceneFiles& files, fs::path& script, std::string& scriptText,
                        fs::path& messages, std::string& messageText) {
    const auto place = files.texts.find("place");
    if (place == files.texts.end()) return;
    const std::string copy = " (the copy for place " + place->second + ")";
    script += copy;
    messages += copy;
    std::vector<SourceProblem> found;
    scriptText = fillPlaceTexts(scriptText, files.texts, found);
    for (const auto& p : found) problem(script, p.line, p.what);
    found.clear();
    messageText = fillPlaceTexts(messageText, files.texts, found);
    for (const auto& p : found) problem(messages, p.line, p.what);
}

const CompiledSource& Checker::compile(const SceneFiles& original) {
    const auto [it, fresh] = sources_.try_emplace({original.script, original.messages, original.texts});
    CompiledSource& c = it->second;
    if (!fresh) return c;
    std::string scriptText, messageText;
    if (!readText(original.script, scriptText) || !readText(original.messages, messageText))
        return c;
    const size_t before = problems_.size();
    SceneFiles files = original;
    fillTexts(original, files.script, scriptText, files.messages, messageText);
    c.assembly = script::assembleScript(scriptText);
    for (const auto& e : c.assembly.errors) problem(files.script, size_t(e.line), e.message);
    SourceProblem p;
    if (!parseMessages(messageText, c.messages, p) || !layOutMessageBlock(c.messages, c.block, p))
        problem(files.messages, p.line, p.what);
    for (const auto& [number, message] : c.messages)
        checkPages(files.messages, message.line + 1, message.gbk, true);
    std::vector<SourceProblem> voiceProblems;
    c.voices = voiceLinesOf(messageText, voiceProblems);
    c.messageFile = files.messages;
    for (const auto& vp : voiceProblems) problem(files.messages, vp.line, vp.what);
    if (c.assembly.errors.empty()) {
        checkCommands(files, c);
        checkTargets(files, c);
    }
    c.ok = problems_.size() == before;
    return c;
}

void Checker::checkCommands(const SceneFiles& files, const CompiledSource& source) {
    const auto& bytes = source.assembly.bytes;
    std::map<int, int> dataLines;  // where each menu, item, text or bytes statement starts
    for (const auto& st : source.assembly.statements)
        if (!st.command) dataLines[st.pos] = st.line;
    std::set<int> textsChecked;
    for (const auto& st : source.assembly.statements) {
        if (!st.command) continue;
        const int opcode = bytes[st.pos];
        const auto operand = [&](int i) {
            return static_cast<int16_t>(resources::readLe16(bytes.data() + st.pos + 1 + 2 * i));
        };
        const size_t line = size_t(st.line);
        if (opcode == script::op::MSG && !source.messages.count(operand(0))) {
            problem(files.script, line,
                    "MSG " + std::to_string(operand(0)) + ": " +
                        files.messages.filename().string() + " has no message " +
                        std::to_string(operand(0)));
        } else if (opcode == script::op::MSG2) {
            const int text = st.pos + 3 + operand(0);
            if (text < 0 || size_t(text) >= bytes.size() || !textsChecked.insert(text).second)
                continue;
            const auto* start = reinterpret_cast<const char*>(bytes.data() + text);
            const auto at = dataLines.find(text);
            checkPages(files.script, at == dataLines.end() ? line : size_t(at->second),
                       {start, strnlen(start, bytes.size() - size_t(text))}, false);
        } else if (opcode == script::op::LOADSC) {
            const auto code = static_cast<uint16_t>(operand(0));
            if ((code & 0xFF) == script::kDefaultScriptNumber) continue;  // the place's own
            const std::string gap = sceneGap(code >> 8, code & 0xFF);
            if (!gap.empty()) problem(files.script, line, "LOADSC " + std::to_string(code) +
                                                              ": " + gap);
        }
    }
}

// Every jump, and every item of a menu a command opens, leads to a command: one that leads
// into a menu block, an item or a text runs its bytes as commands.
void Checker::checkTargets(const SceneFiles& files, const CompiledSource& source) {
    const auto& bytes = source.assembly.bytes;
    std::set<int> commands;
    std::map<int, int> lines;  // statement position -> source line
    for (const auto& st : source.assembly.statements) {
        if (st.command) commands.insert(st.pos);
        lines[st.pos] = st.line;
    }
    const auto word = [&](int at) {
        return at >= 0 && size_t(at) + 2 <= bytes.size()
                   ? int(static_cast<int16_t>(resources::readLe16(bytes.data() + at)))
                   : 0;
    };
    const auto intoData = [&](int target, size_t line, const std::string& what) {
        if (!commands.count(target))
            problem(files.script, line, what + " leads to no command (a menu block, an item or "
                                               "a text is no code): name a label of a command");
    };
    std::set<int> menus;
    for (const auto& st : source.assembly.statements) {
        if (!st.command) continue;
        const script::CommandInfo* info = script::commandInfo(bytes[size_t(st.pos)]);
        if (!info) continue;
        const int next = st.pos + 1 + 2 * info->operandCount;
        for (int i = 0; i < info->operandCount; ++i) {
            const int target = next + word(st.pos + 1 + 2 * i);
            if (info->kinds[size_t(i)] == script::OperandKind::Code)
                intoData(target, size_t(st.line), info->keyword);
            else if (info->kinds[size_t(i)] == script::OperandKind::Block)
                menus.insert(target);
        }
    }
    // A menu block: its item count, its parent, then each item's shown flag, its target
    // (from the end of the flag) and its text.
    for (const int menu : menus) {
        if (menu < 0 || size_t(menu) >= bytes.size() || commands.count(menu)) continue;
        int item = menu + 3;
        for (int n = 0; n < bytes[size_t(menu)] && size_t(item) + 4 < bytes.size(); ++n) {
            const auto at = lines.find(item);
            intoData(item + 2 + word(item + 2), at == lines.end() ? 0 : size_t(at->second),
                     "the item");
            item += 4;
            while (size_t(item) < bytes.size() && bytes[size_t(item)]) ++item;
            ++item;
        }
    }
}

void Checker::checkSchedule(int day, const fs::path& file) {
    std::string text;
    if (!readText(file, text)) return;
    ScheduleText schedule;
    SourceProblem p;
    if (!parseSchedule(text, schedule, p)) {
        problem(file, p.line, p.what);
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

// One voice file speaks one text, wherever its marker stands.
void Checker::addVoices(const CompiledSource& source) {
    for (const VoiceLine& v : source.voices) {
        const std::string where = source.messageFile.string() + ":" + std::to_string(v.line);
        const auto [it, fresh] = out_.voices.try_emplace(v.file, v.text);
        if (fresh)
            voiceWhere_[v.file] = where;
        else if (it->second != v.text)
            problem(source.messageFile, v.line,
                    v.file + " speaks another text at " + voiceWhere_[v.file] +
                        ": give this line a voice number of its own");
    }
}

void Checker::run() {
    for (const auto& [base, files] : folder_.scenes) {
        const CompiledSource& c = compile(files);
        if (c.ok) out_.scenes[base] = {files.pack, c.assembly.bytes, c.block};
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
                     ScenarioProblems& problems) {
    out = CompiledScenario{};
    Checker(folder, out, problems).run();
}

}  // namespace vmtool
