// The script as the scene checks read it, and the checks of a scene put together.
#include "scene_lint.h"

#include <cstring>
#include <set>

#include "resources/byte_order.h"
#include "resources/text_lines.h"
#include "script/command_table.h"

namespace vmtool {

// Operands follow the opcode byte as little-endian 16-bit numbers, so operand 1 of a command at 10
// is read at 13. The cast keeps the sign: bytes FF FF give -1. Nothing checks the bounds here, so
// the command at pos must have an operand i.
int16_t ScriptView::operand(int pos, int i) const {
    return static_cast<int16_t>(resources::readLe16(assembly->bytes.data() + pos + 1 + 2 * i));
}

// An offset counts from the end of the whole command, whichever operand holds it: a command at 10
// with two operands takes 5 bytes, so an offset of 3 leads to 18. The result may lie outside the
// script, and callers look it up before reading there.
int ScriptView::target(int pos, int i) const {
    const int size = 1 + 2 * script::commandInfo(assembly->bytes[pos])->operandCount;
    return pos + size + operand(pos, i);
}

std::vector<ScriptView::InlineText> ScriptView::inlineTexts() const {
    std::vector<InlineText> texts;
    std::set<int> seen;
    for (const auto& [pos, st] : statements) {
        if (!st.command || assembly->bytes[pos] != script::op::MSG2) continue;
        const int text = target(pos, 0);
        const auto at = statements.find(text);
        if (at == statements.end() || at->second.command || !seen.insert(text).second) continue;
        const auto* start = reinterpret_cast<const char*>(assembly->bytes.data() + text);
        // The view points into the assembly's bytes and must not outlive them. strnlen stops at
        // the end of the script when no zero byte ends the text.
        texts.push_back(
            {at->second.line,
             std::string_view(start, strnlen(start, assembly->bytes.size() - size_t(text)))});
    }
    return texts;
}

void ScriptView::add(Diagnostics& out, int line, std::string what, Severity severity) const {
    out.push_back({file, size_t(line), std::move(what), 0, severity});
}

// The view keeps a pointer to the assembly, which must outlive it.
ScriptView viewOf(const std::string& file, const script::Assembly& assembly) {
    ScriptView v;
    v.file = file;
    v.assembly = &assembly;
    const auto& bytes = assembly.bytes;
    // All statements go in before the first menu is read, because the items below look up their
    // own lines here.
    for (const auto& st : assembly.statements) v.statements[st.pos] = st;
    for (const auto& st : assembly.statements) {
        if (!st.menu) continue;
        ScriptView::Menu menu;
        menu.line = st.line;
        // The parent offset counts from its own field, one byte into the block, and 0 means no
        // parent: in a block at 40, -21 leads to 20.
        const int parent = static_cast<int16_t>(resources::readLe16(bytes.data() + st.pos + 1));
        if (parent) menu.parent = st.pos + 1 + parent;
        int at = st.pos + 3;
        // The block's first byte is the item count. An item's code offset lies 2 bytes in and
        // counts from there, its text 4 bytes in: an item at 43 with offset 30 leads to 75, and
        // with a text of 6 bytes the next item starts at 54.
        for (int k = 0; k < bytes[st.pos] && at + 4 < int(bytes.size()); ++k) {
            const auto item = v.statements.find(at);
            const int offset = static_cast<int16_t>(resources::readLe16(bytes.data() + at + 2));
            const char* text = reinterpret_cast<const char*>(bytes.data() + at + 4);
            const size_t length = strnlen(text, bytes.size() - size_t(at) - 4);
            menu.items.push_back({item == v.statements.end() ? st.line : item->second.line,
                                  at + 2 + offset, std::string(text, length)});
            at += 4 + int(length) + 1;
        }
        v.menus[st.pos] = std::move(menu);
    }
    return v;
}

Diagnostics assemblyDiagnostics(const std::string& file, const script::Assembly& assembly) {
    Diagnostics out;
    for (const auto& e : assembly.errors)
        out.push_back({file, size_t(e.line), e.message, size_t(e.column)});
    return out;
}

void lintMessages(const std::string& messageFile, const resources::MessageSources& messages,
                  Diagnostics& out) {
    for (const auto& [number, message] : messages) {
        size_t k = 0;
        for (std::string_view page : resources::splitOn(message.gbk, '\n'))
            checkPage(messageFile, message.line + 1 + k++, page, true, out);
    }
}

void lintScene(const std::string& scriptFile, const script::Assembly& assembly,
               const std::string& messageFile, const resources::MessageSources* messages,
               Diagnostics& out) {
    const ScriptView view = viewOf(scriptFile, assembly);
    checkFlow(view, out);
    checkOperands(view, messages, messageFile, out);
    checkScriptTexts(view, out);
    checkRanges(view, out);
    checkInlineVoices(view, out);
}

}  // namespace vmtool
