// The checks of one scene, its script and its message text, for what the game would meet only
// in play: each a diagnostic naming file, line and column.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"
#include "msgwin/list_window.h"
#include "platform/text_glyphs.h"
#include "resources/message_text.h"
#include "resources/text_lines.h"
#include "script/script_assembler.h"

namespace vmtool {

// The assembled script as the checks read it: commands and menu blocks by position.
struct ScriptView {
    std::string file;
    const script::Assembly* assembly = nullptr;
    std::map<int, script::StatementSource> statements;  // by position

    int16_t operand(int pos, int i) const;
    // Where an offset operand i of the command at pos points.
    int target(int pos, int i) const;
    int size() const { return int(assembly->bytes.size()); }
    // The menu blocks' items: positions of each item's code, by menu position.
    struct Item {
        int line = 0;
        int code = 0;
        std::string gbk;
    };
    struct Menu {
        int line = 0;
        int parent = -1;  // position of the parent menu, -1 for none
        std::vector<Item> items;
    };
    std::map<int, Menu> menus;
    // The texts MSG2 shows, each once, with the line of their .text.
    struct InlineText {
        int line = 0;
        std::string_view gbk;
    };
    std::vector<InlineText> inlineTexts() const;

    void add(Diagnostics& out, int line, std::string what,
             Severity severity = Severity::Error) const;
};
ScriptView viewOf(const std::string& file, const script::Assembly& assembly);

// The assembler's errors as diagnostics of the file.
Diagnostics assemblyDiagnostics(const std::string& file, const script::Assembly& assembly);

// Jump, call and menu targets; running off the end or into data; RET without CALL; CALL
// deeper than the game keeps; MENU with no menu named; empty menus.
void checkFlow(const ScriptView& script, Diagnostics& out);
// Numbers against the game's tables: messages (unless messages is null: a text that did not
// build), flags, words, locals, pictures, music, effects.
void checkOperands(const ScriptView& script, const resources::MessageSources* messages,
                   const std::string& messageFile, Diagnostics& out);
// One page of text in GBK (a source line of a message, or a line of an inline text): markers
// well formed and reached, the lines it takes in the window. Columns are named when the page
// is its source line as written.
void checkPage(const std::string& file, size_t line, std::string_view gbk, bool columnsKnown,
               Diagnostics& out);
// The columns of a row the script menus' list shows: the clip cuts into the last one only
// where a glyph leaves its cell blank.
constexpr int kMenuItemColumns = (platform::kColumnWidth * msgwin::kStyle0Columns +
                                  msgwin::kListClipMargin + platform::kColumnWidth - 1) /
                                 platform::kColumnWidth;
// How the warning about a page that wraps onto further lines begins.
constexpr const char* kWrapWarning =
    "the text is wider than the message window's 32 columns (16 Chinese characters; markers "
    "and blanks take none)";
// The window lines the longest stretch of a page between two markers takes.
size_t windowLines(std::string_view gbk);
// Inline texts and menu items of the script.
void checkScriptTexts(const ScriptView& script, Diagnostics& out);
// Operands the engine gives a meaning before play: operator codes, times of day, places,
// menu items, EXIT codes and the work words read as a place, a guide, an area or the clock.
void checkRanges(const ScriptView& script, Diagnostics& out);
// SAVE, LOAD or EXEC at line, with the menu at menuAfter (-1: none) the next MENU shows: their
// screens come back to the day menu's five items, which that menu's targets then serve.
void checkMenuReturn(const ScriptView& script, int line, int opcode, int menuAfter,
                     Diagnostics& out);
// Why the voice of group and number would clash with a new-game question's; nullopt when not.
std::optional<std::string> questionVoiceClash(int group, int number);
// Voice markers in inline texts, which nothing speaks.
void checkInlineVoices(const ScriptView& script, Diagnostics& out);

// A scene read, built and checked: its script, its messages and their block.
struct CheckedScene {
    bool ok = false;  // read and built without an error
    script::Assembly assembly;
    resources::MessageSources messages;
    std::vector<uint8_t> block;
};
// Reads both source files, assembles the script, builds the message block and runs every
// check; a missing message text is an error only when required (the script's MSG commands
// then say what is missing).
void checkScene(const std::string& scriptFile, const std::string& messageFile,
                bool messagesRequired, CheckedScene& scene, Diagnostics& out);
// The same for texts already read (a template's copy with its place texts filled in);
// messageText is null when the scene has no message text or it could not be read.
void checkSceneTexts(const std::string& scriptFile, const std::string& scriptText,
                     const std::string& messageFile, const std::string* messageText,
                     bool messagesRequired, CheckedScene& scene, Diagnostics& out);
// Reads, builds and checks a message text alone.
void checkMessageText(const std::string& messageFile, Diagnostics& out);

// Every check of a scene that assembled; messages is null when its message text did not build.
void lintScene(const std::string& scriptFile, const script::Assembly& assembly,
               const std::string& messageFile, const resources::MessageSources* messages,
               Diagnostics& out);
// The page checks of every message of a message text.
void lintMessages(const std::string& messageFile, const resources::MessageSources& messages,
                  Diagnostics& out);

}  // namespace vmtool
