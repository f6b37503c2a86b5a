// SAVE, LOAD and EXEC chosen from a menu the game cannot come back to: their screens return
// to the day menu's five fixed items, and the choice made there is taken as one of the
// scene's own menu.
#include "platform/host/gbk_text.h"
#include "save/save_screens.h"
#include "scene_lint.h"
#include "script/command_table.h"

namespace vmtool {

namespace {

// The five items as the author reads them.
std::string dayMenuText() {
    std::string text;
    for (const auto& word : save::notices().commandWords)
        text += (text.empty() ? "" : " ") + platform::gameTextToUtf8(word);
    return text;
}

// A menu whose first items are the day menu's, in their places.
bool hasDayMenuShape(const ScriptView::Menu& menu) {
    const auto& words = save::notices().commandWords;
    if (menu.items.size() < words.size()) return false;
    for (size_t i = 0; i < words.size(); ++i)
        if (menu.items[i].gbk != words[i]) return false;
    return true;
}

}  // namespace

void checkMenuReturn(const ScriptView& s, int line, int opcode, int menuAfter, Diagnostics& out) {
    const auto menu = s.menus.find(menuAfter);
    if (menu != s.menus.end() && hasDayMenuShape(menu->second)) return;
    const std::string keyword = script::commandInfo(opcode)->keyword;
    const std::string head =
        keyword + " comes back to " +
        (menu == s.menus.end() ? std::string("no menu")
                               : "the menu on line " + std::to_string(menu->second.line)) +
        ": its screen returns to the day menu's five items \"" + dayMenuText() + "\", and ";
    s.add(out, line,
          head +
              (menu == s.menus.end()
                   ? std::string("a choice from them ends the game with a script error")
                   : "a choice from them is taken as that menu's item in the same place, "
                     "ending the game with a script error where it has none") +
              "; let " + keyword + " come back to a menu whose first five items are these",
          Severity::Warning);
}

}  // namespace vmtool
