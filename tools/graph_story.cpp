// Reads the story's map from a scenario folder: each scene's course walked for what it loads,
// which menus it shows and where their items lead, and the schedules' runs of hours.
#include "graph_story.h"

#include <tuple>

#include "core/scenario_state.h"
#include "platform/host/gbk_text.h"
#include "scene_lint.h"
#include "schedule_source.h"
#include "script/command_table.h"
#include "script/operators.h"
#include "script/scenario_names.h"
#include "source_text.h"

namespace vmtool {

namespace {

using namespace script;

// Turns assembled scenes and parsed schedules into one map keyed by scene name. A scene's texts
// are read, checked and assembled, then LeadsWalk follows the bytecode from position 0 and again
// from each menu item's code, filling a separate StoryLeads for each start. Flags and work words
// come from a flat pass over the statements, so they include commands that no walk reaches.
// Schedule words and LOADSC operands both go through sceneOfWord, which is what makes their names
// match. A text that fails adds to the shared problem list, and reading goes on with the next.
bool isCommand(const ScriptView& s, int pos) {
    const auto at = s.statements.find(pos);
    return at != s.statements.end() && at->second.command;
}

// The course from one position, without a return stack: a CALL's body and what follows it
// are both walked, and the walk stops where the scene ends, loads another or shows a menu.
class LeadsWalk {
public:
    LeadsWalk(const ScriptView& s, StoryLeads& out) : s_(s), out_(out) {}
    void from(int pos, int menu) {
        go(pos, kUnsetEnding, menu);
        while (!todo_.empty()) {
            // Copied out before pop_back destroys the entry; step may also grow the vector.
            const auto [at, ending, shown] = todo_.back();
            todo_.pop_back();
            step(at, ending, shown);
        }
    }

private:
    const ScriptView& s_;
    StoryLeads& out_;
    std::set<std::tuple<int, int, int>> seen_;  // position, W47 set, menu named
    std::vector<std::tuple<int, int, int>> todo_;

    // Queues a state once. Position alone would not do as the key: one EXIT reached with W47 unset
    // and with W47 = 3 must give two exits. A jump back to a state already seen queues nothing,
    // which is what ends loops. Positions without a command are dropped here, and step relies on
    // that when it dereferences commandInfo.
    void go(int pos, int ending, int menu) {
        if (isCommand(s_, pos) && seen_.insert({pos, ending, menu}).second)
            todo_.push_back({pos, ending, menu});
    }
    void step(int pos, int ending, int menu) {
        const auto& info = *commandInfo(s_.assembly->bytes[pos]);
        // One opcode byte and two bytes per operand: a command at 10 with 3 operands is followed
        // by position 17.
        const int next = pos + 1 + 2 * info.operandCount;
        switch (s_.assembly->bytes[pos]) {
            case op::EXIT:
                out_.exits.insert({s_.operand(pos, 0), ending});
                return;
            case op::LOADSC:
                // The cast keeps the word to 16 bits, so a negative operand cannot spill into the
                // letter: -256 becomes 0xFF00, letter 255 and number 0.
                out_.loads.insert(sceneOfWord(static_cast<uint16_t>(s_.operand(pos, 0))));
                return;
            case op::RET:
                return;
            case op::JMP:
                return go(s_.target(pos, 0), ending, menu);
            case op::MENU:
                if (menu >= 0) out_.menus.insert(menu);
                return;
            case op::MENUC:
                if (menu >= 0) out_.menus.insert(menu);
                return go(next, ending, menu);
            // The target is not walked from here; it only becomes the menu that a later MENU or
            // MENUC on this course is credited to.
            case op::CMDENT:
                return go(next, ending, s_.target(pos, 0));
            case op::WORK:
                // Only a plain assignment replaces the ending carried along: WORK 47 = 3 and then
                // EXIT 1 records {1, 3}.
                if (s_.operand(pos, 0) == core::kWorkEnding &&
                    s_.operand(pos, 1) == operator_code::kAssign)
                    ending = s_.operand(pos, 2);
                break;
            default:
                break;
        }
        // Conditions are not evaluated: a command whose last operand is a code position leads both
        // there and to the next command.
        if (info.operandCount && info.kinds[info.operandCount - 1] == OperandKind::Code)
            go(s_.target(pos, info.operandCount - 1), ending, menu);
        go(next, ending, menu);
    }
};

// Text that does not convert keeps its raw bytes, so the label is not lost.
std::string utf8Of(const std::string& gbk) { return platform::gbkToUtf8(gbk).value_or(gbk); }

void readScene(const ScriptView& view, StoryScene& scene) {
    scene.built = true;
    // No menu is named at the start, so a MENU met before any CMDENT ends the walk without
    // recording one.
    LeadsWalk(view, scene.leads).from(0, -1);
    for (const auto& [pos, menu] : view.menus) {
        StoryMenu& drawn = scene.menus.emplace_back();
        drawn.position = pos;
        // An item's own MENU shows its menu's parent, as a choice leaves a sub-menu.
        const int after = menu.parent >= 0 ? menu.parent : pos;
        for (const auto& item : menu.items) {
            StoryMenu::Item& shown = drawn.items.emplace_back();
            shown.label = utf8Of(item.gbk);
            // Each item needs its own walk: a shared seen_ would stop at code another item had
            // already visited and leave this item's leads short.
            LeadsWalk(view, shown.leads).from(item.code, after);
        }
    }
    for (const auto& [pos, st] : view.statements) {
        if (!st.command) continue;
        const int number = view.operand(pos, 0);
        switch (view.assembly->bytes[pos]) {
            case op::FLAG:
                scene.flagsSet.insert(number);
                break;
            case op::IFF:
                scene.flagsTested.insert(number);
                break;
            case op::WORK:
                scene.wordsSet.insert(number);
                break;
            case op::IFW:
                scene.wordsTested.insert(number);
                break;
            default:
                break;
        }
    }
}

bool readText(const std::filesystem::path& file, std::string& text, Diagnostics& problems) {
    Diagnostic d;
    if (readSourceFile(file.string(), text, d)) return true;
    problems.push_back(std::move(d));
    return false;
}

// On any failure the scene stays as it was passed in, with built false. The messages are not tried
// when the script cannot be read.
void readSceneFiles(const SceneFiles& files, StoryScene& scene, Diagnostics& problems) {
    std::string scriptText, messageText;
    if (!readText(files.script, scriptText, problems) ||
        !readText(files.messages, messageText, problems))
        return;
    std::vector<resources::SourceProblem> unfilled;
    if (files.texts.count("place")) {
        scriptText = fillPlaceTexts(scriptText, files.texts, unfilled);
        messageText = fillPlaceTexts(messageText, files.texts, unfilled);
    }
    CheckedScene checked;
    Diagnostics found;
    checkSceneTexts(files.script.string(), scriptText, files.messages.string(), &messageText, true,
                    checked, found);
    // The map needs only an assembled script, so findings are passed on just when assembly fails
    // or yields no bytes, and then only the errors.
    if (!checked.assembly.errors.empty() || checked.assembly.bytes.empty()) {
        for (auto& d : found)
            if (d.severity == Severity::Error) problems.push_back(std::move(d));
        return;
    }
    readScene(viewOf(files.script.string(), checked.assembly), scene);
}

void readSlots(int day, const std::filesystem::path& file, StoryMap& map, Diagnostics& problems) {
    std::string text;
    if (!readText(file, text, problems)) return;
    ScheduleText schedule;
    resources::SourceProblem p;
    if (!parseSchedule(text, schedule, p)) {
        problems.push_back({file.string(), p.line, p.what, p.column});
        return;
    }
    for (const auto& [at, slot] : schedule.slots) {
        const auto [place, hour] = at;
        if (slot.word & 0x8000) continue;  // the place's default script: not drawn
        const std::string scene = sceneOfWord(slot.word);
        // Only the last run can grow, so hours must come in ascending order within a place. Hours
        // 8, 9 and 10 with one scene make a single run 8 to 10; if hour 9 is a skipped default,
        // they make 8 to 8 and 10 to 10.
        StorySlot* last = map.slots.empty() ? nullptr : &map.slots.back();
        if (last && last->day == day && last->place == place && last->scene == scene &&
            last->lastHour + 1 == hour)
            last->lastHour = int(hour);
        else
            map.slots.push_back({day, int(place), int(hour), int(hour), scene});
    }
}

}  // namespace

// The high byte is the letter and the low byte the number: 0x0203 is letter 2, number 3. The
// default number is tested first, so it gives kPlaceDefault whatever the letter, even one without
// a pack.
std::string sceneOfWord(unsigned word) {
    const int letter = int(word >> 8), number = int(word & 0xFF);
    if (number == kDefaultScriptNumber) return kPlaceDefault;
    const auto member = letter < kCharacterLetters ? characterMessageMember(letter, number, 'A')
                                                   : specialMessageMember(letter, number);
    if (!member || !scenarioPack(letter)) return "";
    // Cuts the member's extension to leave the base name, the form that keys the scenes.
    return member->substr(0, member->rfind('.'));
}

void readStoryMap(const ScenarioFolder& folder, StoryMap& map, Diagnostics& problems) {
    // Earlier contents of the map are discarded, while problems is only added to. Indexing scenes
    // creates the entry before its files are read, so a scene that fails still appears in the map,
    // unbuilt.
    map = StoryMap{};
    // The template's copies are every place's own course, the same for each: the map draws
    // them as the one place default node that schedules and loads lead to.
    for (const auto& [base, files] : folder.scenes)
        if (!files.texts.count("place")) readSceneFiles(files, map.scenes[base], problems);
    for (const auto& [day, file] : folder.schedules) readSlots(day, file, map, problems);
}

}  // namespace vmtool
