// The scene's course as the interpreter would run it: where jumps, calls and menus lead, and
// what the game would meet on the way (the end of the script, data, RET with nothing to return
// to, a fifth nested CALL, MENU with no menu named, a screen that cannot come back to the menu).
#include <set>
#include <tuple>

#include "scene_lint.h"
#include "script/command_table.h"

namespace vmtool {

namespace {

using namespace script;

constexpr int kCallDepth = 4;  // return places the interpreter keeps

// What lies at a position, for a message about a target.
std::string whatIsAt(const ScriptView& s, int pos) {
    if (pos < 0 || pos >= s.size())
        return "byte " + std::to_string(pos) + ", outside the script's " +
               std::to_string(s.size()) + " bytes";
    const auto at = s.statements.find(pos);
    if (at == s.statements.end()) return "the middle of a statement";
    const std::string line = "line " + std::to_string(at->second.line);
    if (at->second.command) return "the command on " + line;
    return (at->second.menu ? "the menu block on " : "the data on ") + line;
}

bool isCommand(const ScriptView& s, int pos) {
    const auto at = s.statements.find(pos);
    return at != s.statements.end() && at->second.command;
}

// One state of the course: a position, the calls open and the menu a MENU would show.
struct State {
    int pos;
    int depth;
    int menu;  // menu block position; -1 before any CMDENT
    auto key() const { return std::tie(pos, depth, menu); }
    bool operator<(const State& o) const { return key() < o.key(); }
};

class Course {
public:
    Course(const ScriptView& s, Diagnostics& out) : s_(s), out_(out) {}
    void run();

private:
    const ScriptView& s_;
    Diagnostics& out_;
    std::set<State> seen_;
    std::vector<State> todo_;

    void go(int pos, int depth, int menu) {
        const State st{pos, depth, menu};
        if (isCommand(s_, pos) && seen_.insert(st).second) todo_.push_back(st);
    }
    // The next command after the one at a position, or a problem where the course would leave
    // the code.
    void next(const State& st, int line, int size) {
        const int pos = st.pos + size;
        if (pos >= s_.size()) {
            s_.add(out_, line,
                   "the scene runs past the end of the script here: end it with EXIT, LOADSC, "
                   "JMP or MENU");
        } else if (!isCommand(s_, pos)) {
            s_.add(out_, line,
                   "the scene runs on into " + whatIsAt(s_, pos) +
                       " here: put EXIT, JMP, RET or MENU before the data");
        } else {
            go(pos, st.depth, st.menu);
        }
    }
    void showMenu(const State& st, int line);
    void step(const State& st);
};

void Course::showMenu(const State& st, int line) {
    if (st.menu < 0) {
        s_.add(out_, line, "MENU with no CMDENT before it: there is no menu to show");
        return;
    }
    // A choice in a menu with a parent leaves the parent to the next MENU; a cancel shows it.
    for (int menu = st.menu, hops = 0; menu >= 0 && hops < 16; ++hops) {
        const auto it = s_.menus.find(menu);
        if (it == s_.menus.end()) break;
        const int after = it->second.parent >= 0 ? it->second.parent : menu;
        for (const auto& item : it->second.items) go(item.code, st.depth, after);
        menu = it->second.parent;
    }
}

void Course::step(const State& st) {
    const auto& info = *commandInfo(s_.assembly->bytes[st.pos]);
    const int line = s_.statements.at(st.pos).line;
    const int size = 1 + 2 * info.operandCount;
    const int opcode = s_.assembly->bytes[st.pos];
    const int code = info.operandCount ? s_.target(st.pos, info.operandCount - 1) : 0;
    switch (opcode) {
        case op::EXIT:
        case op::LOADSC:
            return;
        case op::JMP:
            go(code, st.depth, st.menu);
            return;
        case op::CALL:
            if (st.depth >= kCallDepth) {
                s_.add(out_, line,
                       "CALL nests " + std::to_string(st.depth + 1) +
                           " deep here; the game keeps " + std::to_string(kCallDepth) +
                           " return places");
            } else {
                go(code, st.depth + 1, st.menu);
            }
            return next(st, line, size);
        case op::RET:
            if (st.depth == 0) s_.add(out_, line, "RET with no CALL to return to");
            return;
        case op::CMDENT:
            return next({st.pos, st.depth, s_.target(st.pos, 0)}, line, size);
        case op::MENUC:
            next(st, line, size);
            return showMenu(st, line);
        case op::MENU:
            return showMenu(st, line);
        case op::CMDSCR:
            go(code, st.depth, st.menu);
            return next(st, line, size);
        case op::SAVE:
        case op::LOAD:
        case op::EXEC:
            checkMenuReturn(s_, line, opcode, st.menu, out_);
            return next(st, line, size);
        default:
            break;
    }
    if (info.operandCount && info.kinds[info.operandCount - 1] == OperandKind::Code)
        go(code, st.depth, st.menu);
    next(st, line, size);
}

void Course::run() {
    if (s_.size() == 0) return;
    go(0, 0, -1);
    if (!isCommand(s_, 0))
        s_.add(out_, s_.statements.begin()->second.line,
               "the script starts with data: the scene would run it as commands");
    while (!todo_.empty()) {
        const State st = todo_.back();
        todo_.pop_back();
        step(st);
    }
}

// Every offset operand points where its command expects: code, a menu block or a text.
void checkTargets(const ScriptView& s, Diagnostics& out) {
    for (const auto& [pos, st] : s.statements) {
        if (!st.command) continue;
        const auto& info = *commandInfo(s.assembly->bytes[pos]);
        for (int i = 0; i < info.operandCount; ++i) {
            const int to = s.target(pos, i);
            const std::string head = std::string(info.keyword) + " points at " + whatIsAt(s, to);
            if (info.kinds[i] == OperandKind::Code && !isCommand(s, to))
                s.add(out, st.line, head + ", not at a command");
            if (info.kinds[i] == OperandKind::Block && !s.menus.count(to))
                s.add(out, st.line, head + ", not at a .menu block");
            if (info.kinds[i] == OperandKind::Text &&
                (to < 0 || to >= s.size() || !s.statements.count(to) ||
                 s.statements.at(to).command))
                s.add(out, st.line, head + ", not at a .text");
        }
    }
    for (const auto& [pos, menu] : s.menus) {
        if (menu.items.empty())
            s.add(out, menu.line, "a menu with no items: MENU would show an empty list");
        if (menu.parent >= 0 && !s.menus.count(menu.parent))
            s.add(out, menu.line,
                  "the parent menu points at " + whatIsAt(s, menu.parent) + ", not at a .menu");
        for (const auto& item : menu.items)
            if (!isCommand(s, item.code))
                s.add(out, item.line,
                      "the item leads to " + whatIsAt(s, item.code) + ", not to a command");
    }
}

}  // namespace

void checkFlow(const ScriptView& script, Diagnostics& out) {
    checkTargets(script, out);
    Course(script, out).run();
}

}  // namespace vmtool
