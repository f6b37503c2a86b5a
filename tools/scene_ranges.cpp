// The operands whose meaning the engine fixes before play: operator codes, times of day,
// places, menu items, EXIT codes and the work words the engine reads as a place, a guide, an
// area or the clock.
#include <optional>

#include "core/scenario_state.h"
#include "scene_lint.h"
#include "script/command_table.h"
#include "script/day_loop.h"
#include "script/operators.h"
#include "script/places.h"
#include "script/script_assembler.h"

namespace vmtool {

namespace {

using namespace script;

// The clock as ADDTIME carries it: hours of a day, minutes of an hour.
constexpr int kHours = 24, kMinutes = 60;

// Joins the table's spellings with blanks, so that the messages list just the operators the table
// holds.
std::string spellings(const OperatorSpelling* begin, const OperatorSpelling* end) {
    std::string text;
    for (const auto* s = begin; s != end; ++s)
        text += std::string(text.empty() ? "" : " ") + s->text;
    return text;
}

// The values a work word of fixed meaning holds in the engine, with what it is.
struct WordRange {
    // Both bounds belong to the range.
    int word;
    int low, high;
    const char* what;
};
// A work word without a row here is free to hold anything and passes unchecked.
constexpr WordRange kFixedWords[] = {
    {core::kWorkHour, 0, kHours - 1, "the hour"},
    {core::kWorkMinute, 0, kMinutes - 1, "the minute"},
    {core::kWorkPlace, 0, kMapPlace, "the current place (50: the city map)"},
    {core::kWorkGuide, 0, core::kCharacterCount - 1, "the guide character"},
    {core::kWorkArea, 0, kAreaCount - 1, "the area of the city map"},
};

const WordRange* fixedWord(int word) {
    for (const auto& w : kFixedWords)
        if (w.word == word) return &w;
    return nullptr;
}

std::string rangeText(const WordRange& w) {
    return "W" + std::to_string(w.word) + " is " + w.what + ", " + std::to_string(w.low) + " to " +
           std::to_string(w.high);
}

// 24:00 is refused here; IFTIME makes its own exception for it.
bool validTime(int hour, int minute) {
    return hour >= 0 && hour < kHours && minute >= 0 && minute < kMinutes;
}

// Minutes 0 to 9 get a leading zero, so 7 and 5 give 7:05. A negative minute is printed as it
// stands, 7:-5, to show what the script says.
std::string clock(int hour, int minute) {
    return std::to_string(hour) + ":" + (minute >= 0 && minute < 10 ? "0" : "") +
           std::to_string(minute);
}

// The negative EXIT codes the day loop acts on; the endings' codes are found among the small
// negative ones by the day loop's own test.
bool knownNegativeResult(int code) {
    return code == -1 || code == kResultQuit || startsEnding(code);
}

// Asks startsEnding about each code from -1 down to -64, so the list follows the day loop. An
// ending below -64 would still pass knownNegativeResult but would not be named here.
std::string knownNegativeResults() {
    std::string endings;
    for (int code = -1; code >= -64; --code)
        if (startsEnding(code)) endings += (endings.empty() ? "" : ", ") + std::to_string(code);
    return "-1 and " + std::to_string(kResultQuit) + " end the game, " + endings +
           " start the endings";
}

// Checks one command at a time: command() picks the operands out by opcode and hands them to the
// helpers, which know nothing of positions. The same object serves the whole script.
class RangeCheck {
public:
    RangeCheck(const ScriptView& s, Diagnostics& out) : s_(s), out_(out) {}
    void command(int pos, int line);

private:
    const ScriptView& s_;
    Diagnostics& out_;
    // Set by command() before any helper runs, since error() and warning() report at this line.
    int line_ = 0;

    void error(const std::string& what) { s_.add(out_, line_, what); }
    void warning(const std::string& what) { s_.add(out_, line_, what, Severity::Warning); }
    void comparison(const std::string& head, int code);
    void assignment(const std::string& head, int code, int value);
    void comparedWord(int word, int code, int value);
    void menuItem(const std::string& keyword, int block, int item);
    void exitCode(int code);
};

// compareValues itself judges the code, so this check cannot drift from it. The two zeros are only
// fillers: the outcome of comparing them is ignored and just the error counts.
void RangeCheck::comparison(const std::string& head, int code) {
    if (!compareValues(code, 0, 0).error) return;
    error(head + std::to_string(code) + " is no comparison (" +
          spellings(std::begin(kComparisonSpellings), std::end(kComparisonSpellings)) +
          "): the game ends with \"" + compareValues(code, 0, 0).error + "\"");
}

// A trial run with the script's own value, so a fault that comes from the value is found as well
// as an unknown code. The spelling then tells the two apart: a code that has one is a real
// operator and the message shows it with the value, otherwise the known operators are listed.
void RangeCheck::assignment(const std::string& head, int code, int value) {
    const char* fault = assignValue(code, 1, int16_t(value)).error;
    if (!fault) return;
    if (assignmentSpelling(code))
        error(head + assignmentSpelling(code) + " " + std::to_string(value) +
              ": the game ends with \"" + fault + "\"");
    else
        error(head + std::to_string(code) + " is no assignment (" +
              spellings(std::begin(kAssignmentSpellings), std::end(kAssignmentSpellings)) +
              "): the game ends with \"" + fault + "\"");
}

// Words without a fixed meaning and codes below kEqual are left alone. For the hour, 23 passes and
// 24 gives a warning, not an error as an assignment of 24 would.
void RangeCheck::comparedWord(int word, int code, int value) {
    const WordRange* w = fixedWord(word);
    if (!w || code < operator_code::kEqual || (value >= w->low && value <= w->high)) return;
    warning("IFW " + std::to_string(word) + " " + comparisonSpelling(code) + " " +
            std::to_string(value) + ": " + rangeText(*w) + ", so the comparison with " +
            std::to_string(value) + " looks odd");
}

// block is a position in the script, already resolved from the offset. Items count from 0: in a
// menu of three, 2 passes while 3 and -1 are errors.
void RangeCheck::menuItem(const std::string& keyword, int block, int item) {
    const auto menu = s_.menus.find(block);
    if (menu == s_.menus.end()) return;  // the target check reports it
    const int count = int(menu->second.items.size());
    // An empty menu is a fault of its own, reported with the menu.
    if (count == 0 || (item >= 0 && item < count)) return;
    error(keyword + " item " + std::to_string(item) + ": the menu on line " +
          std::to_string(menu->second.line) + " has " + std::to_string(count) +
          (count == 1 ? " item" : " items") + ", 0 to " + std::to_string(count - 1) +
          ", and the game ends with a script error");
}

// Zero and positive codes other than kResultLoadsc pass without a message.
void RangeCheck::exitCode(int code) {
    if (code == kResultLoadsc)
        error(
            "EXIT 1: the day loop takes 1 for the end of a LOADSC and loads the scene that "
            "W41 and W42 name; end with LOADSC, or with EXIT 0");
    else if (code < 0 && !knownNegativeResult(code))
        error("EXIT " + std::to_string(code) + ": of the negative codes the day loop knows " +
              knownNegativeResults() +
              "; after any other it skips what follows a scene (the scheduled scene after the "
              "opening one, the city map, the travel time)");
}

void RangeCheck::command(int pos, int line) {
    line_ = line;
    const int opcode = s_.assembly->bytes[pos];
    // Read on demand, inside the case that knows the command has the operand: a command without
    // operands may be the script's last byte, with nothing after it to read.
    const auto o = [&](int i) { return int(s_.operand(pos, i)); };
    const std::string keyword = commandInfo(opcode)->keyword;
    switch (opcode) {
        case op::IFW:
            comparison("IFW " + std::to_string(o(0)) + ": ", o(1));
            comparedWord(o(0), o(1), o(2));
            break;
        case op::IFLW:
            // Local words have no fixed ranges, so only the operator is checked.
            comparison("IFLW " + std::to_string(o(0)) + ": ", o(1));
            break;
        case op::IFDAY:
            comparison("IFDAY: ", o(0));
            break;
        case op::IFTIME:
            comparison("IFTIME: ", o(0));
            // 24:00 is let through as the end of the day, though no clock shows it; 24:30 still
            // gets the warning.
            if (!validTime(o(1), o(2)) && !(o(1) == kHours && o(2) == 0))
                warning("IFTIME " + clock(o(1), o(2)) + ": the clock runs from 0:00 to 23:59, " +
                        "so the comparison with " + clock(o(1), o(2)) + " looks odd");
            break;
        case op::SETTIME:
            if (!validTime(o(0), o(1)))
                error("SETTIME " + clock(o(0), o(1)) + ": the clock has the hours 0 to 23 and " +
                      "the minutes 0 to 59, and SETTIME stores the time without carrying: the " +
                      "schedule, the day or night script and the date read " + clock(o(0), o(1)));
            break;
        case op::WORK:
        case op::LWORK: {
            const std::string head = keyword + " " + std::to_string(o(0)) + " ";
            assignment(head, o(1), o(2));
            // Local words are numbered apart from the work words, so an LWORK with the hour's
            // number must not be held to the hour's range.
            const WordRange* w = opcode == op::WORK ? fixedWord(o(0)) : nullptr;
            // Only a plain assignment can be judged here. What any other operator leaves in the
            // word depends on its value in play, so setting the hour to 24 is an error while
            // adding 24 to it passes.
            if (w && o(1) == operator_code::kAssign && (o(2) < w->low || o(2) > w->high))
                error(head + "= " + std::to_string(o(2)) + ": " + rangeText(*w));
            break;
        }
        case op::IFENT:
            if (o(0) < 0 || o(0) >= kPlaceCount)
                error("IFENT " + std::to_string(o(0)) + ": the opening hours cover the places " +
                      "0 to " + std::to_string(kPlaceCount - 1) + ", and any other counts as " +
                      "closed");
            // Tested apart from the place, so one IFENT can get both messages.
            if (o(1) != 0 && o(1) != 1)
                warning("IFENT " + std::to_string(o(0)) + " " + std::to_string(o(1)) +
                        ": only state 1 (open) and 0 (closed) ever jump");
            break;
        case op::CMDENA:
        case op::CMDSCR:
            // Operand 0 is an offset and must go through target() to match the positions that key
            // the menus; operand 1 is the item's plain number.
            menuItem(keyword, s_.target(pos, 0), o(1));
            break;
        case op::EXIT:
            exitCode(o(0));
            break;
        default:
            break;
    }
}

}  // namespace

void checkRanges(const ScriptView& script, Diagnostics& out) {
    RangeCheck check(script, out);
    // Data and menu blocks must be skipped: command() takes the byte at pos for an opcode and uses
    // its table entry without a null test.
    for (const auto& [pos, st] : script.statements)
        if (st.command) check.command(pos, st.line);
}

}  // namespace vmtool
