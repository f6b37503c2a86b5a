// The disassembler: follows the code from the first byte to tell commands from the menu
// blocks and texts they point at; whatever is left is written as bytes.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "core/menu_items.h"
#include "platform/host/gbk_text.h"
#include "script/command_table.h"
#include "script/interpreter.h"
#include "script/script_assembler.h"

namespace script {

namespace {

enum class PieceKind { Command, Menu, Text };

// The length takes in everything the piece covers: opcode and operands, a menu's header and items,
// or a text with its NUL. The next piece or run of bytes starts at start + length.
struct Piece {
    PieceKind kind;
    int length;
};

// Works in passes that depend on each other: findPieces collects candidates, choosePieces removes
// overlaps, run gathers the labels and then writes. It holds only a view of the script, so the
// bytes must outlive the object.
class Disassembler {
public:
    explicit Disassembler(std::span<const uint8_t> s) : s_(s), size_(int(s.size())) {}
    std::string run();

private:
    std::span<const uint8_t> s_;
    int size_;
    std::map<int, Piece> pieces_;  // start -> piece; the first claim of a start wins
    std::set<int> boundaries_;     // positions where a label can stand
    std::set<int> labelled_;       // boundaries that an operand refers to
    std::string out_;

    // Tests a whole range, and bytes may be 0: for a command without operands in the last byte,
    // inside(pos + 1, 0) still holds at pos + 1 == size_.
    bool inside(int pos, int bytes = 1) const { return pos >= 0 && pos <= size_ - bytes; }
    // Operands are stored low byte first and signed: the bytes FE FF read as -2. The caller has
    // checked that both bytes exist.
    int16_t i16(int pos) const { return static_cast<int16_t>(s_[pos] | (s_[pos + 1] << 8)); }
    const char* text(int pos) const { return reinterpret_cast<const char*>(&s_[pos]); }
    int menuLength(int block) const;
    void findPieces();
    void choosePieces();
    // Calls use(from, offset) for every offset operand of the piece at start.
    template <class Use>
    void forEachOffset(int start, const Piece& piece, Use use) const;
    std::string labelName(int pos) const;
    std::string offsetOperand(int from, int offset) const;
    std::string quoted(std::string_view gbk) const;
    void writeLabel(int pos);
    void writeCommand(int pos);
    void writeMenu(int block);
    void writeBytes(int from, int to);
};

// The length of a valid menu block at block, or 0.
int Disassembler::menuLength(int block) const {
    // A block opens with the item count and a two-byte parent offset. The limits are those of
    // readMenuBlock, except that an item's target is not checked here. A block without items is
    // valid and has length 3, so 0 can stand for a refusal.
    if (!inside(block, 3) || s_[block] > core::kMenuSlots) return 0;
    int pos = block + 3;
    for (int i = 0; i < s_[block]; ++i) {
        if (!inside(pos, 4)) return 0;
        const int textEnd = std::min(pos + 4 + core::kItemTextBytes, size_);
        // The NUL must be among the first kItemTextBytes bytes of the text and inside the script.
        // The strlen calls over menu items elsewhere in the class rely on this check.
        const void* nul = std::memchr(&s_[pos + 4], 0, textEnd - (pos + 4));
        if (!nul) return 0;
        pos = int(static_cast<const uint8_t*>(nul) - s_.data()) + 1;
    }
    return pos - block;
}

// Three worklists: waiting code is followed before a menu is taken, and menus before a text, so
// where two kinds claim the same start, code found by then wins. It ends because a claimed start
// is not expanded again, which also covers loops in the script and menus that name each other as
// parent.
void Disassembler::findPieces() {
    std::vector<int> code{0}, menus, texts;
    auto claim = [&](int pos, PieceKind kind, int length) {
        return pieces_.emplace(pos, Piece{kind, length}).second;
    };
    while (!code.empty() || !menus.empty() || !texts.empty()) {
        if (!code.empty()) {
            int pos = code.back();
            code.pop_back();
            while (inside(pos) && !pieces_.count(pos)) {
                const CommandInfo* info = commandInfo(s_[pos]);
                // An unknown opcode or operands cut off by the end of the script stop this path.
                // The bytes stay unclaimed and, unless another piece covers them, come out as
                // .bytes.
                if (!info || !inside(pos + 1, 2 * info->operandCount)) break;
                const int next = pos + 1 + 2 * info->operandCount;
                claim(pos, PieceKind::Command, next - pos);
                for (int i = 0; i < info->operandCount; ++i) {
                    // Offsets count from the byte after the command. A command at 10 with two
                    // operands ends at 15, so an operand of -5 leads back to 10. Targets may lie
                    // outside the script; they are rejected when taken from their list.
                    const int target = next + i16(pos + 1 + 2 * i);
                    if (info->kinds[i] == OperandKind::Code) code.push_back(target);
                    if (info->kinds[i] == OperandKind::Block) menus.push_back(target);
                    if (info->kinds[i] == OperandKind::Text) texts.push_back(target);
                }
                const int opcode = s_[pos];
                // Execution does not run on past these commands, so the bytes behind them count as
                // code only if something leads there. MENUC is not among them: repointLastChoice
                // makes the chosen item lead to the command right after MENUC.
                if (opcode == op::JMP || opcode == op::EXIT || opcode == op::LOADSC ||
                    opcode == op::RET || opcode == op::MENU)
                    break;
                pos = next;
            }
        } else if (!menus.empty()) {
            const int block = menus.back();
            menus.pop_back();
            const int length = menuLength(block);
            if (length == 0 || !claim(block, PieceKind::Menu, length)) continue;
            // Parent and item offsets each count from their own field, and a parent of 0 means
            // none. In a block at 100 the first item starts at 103 and its offset field at 105, so
            // an offset of 20 leads to 125.
            if (const int16_t parent = i16(block + 1)) menus.push_back(block + 1 + parent);
            for (int i = 0, pos = block + 3; i < s_[block]; ++i) {
                code.push_back(pos + 2 + i16(pos + 2));
                pos += 4 + int(std::strlen(reinterpret_cast<const char*>(&s_[pos + 4]))) + 1;
            }
        } else {
            const int pos = texts.back();
            texts.pop_back();
            if (!inside(pos)) continue;
            // As MSG2 shows it: a NUL within the message window's 8,192 bytes.
            const void* nul = std::memchr(&s_[pos], 0, std::min(size_ - pos, kMessageTextBytes));
            if (nul)
                claim(pos, PieceKind::Text, int(static_cast<const uint8_t*>(nul) - &s_[pos]) + 1);
        }
    }
}

// Drops pieces that overlap one kept before them. A label can stand at every kept start
// and anywhere outside the kept pieces (a run of bytes is split there).
void Disassembler::choosePieces() {
    // The map yields starts in ascending order, so comparing with the end of the last kept piece
    // is enough. After a command at 10 of length 5, a piece at 12 is dropped and one at 15 is
    // kept. Bytes of a dropped piece that reach past the kept one are written as bytes or by a
    // later piece.
    int end = 0;
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        if (it->first < end) {
            it = pieces_.erase(it);
            continue;
        }
        for (int p = end; p <= it->first; ++p) boundaries_.insert(p);
        end = it->first + it->second.length;
        ++it;
    }
    // Includes size_ itself, so a jump to just behind the last byte can still get a label.
    for (int p = end; p <= size_; ++p) boundaries_.insert(p);
}

template <class Use>
void Disassembler::forEachOffset(int start, const Piece& piece, Use use) const {
    if (piece.kind == PieceKind::Command) {
        const CommandInfo& info = *commandInfo(s_[start]);
        const int next = start + piece.length;
        for (int i = 0; i < info.operandCount; ++i)
            if (info.kinds[i] == OperandKind::Code || info.kinds[i] == OperandKind::Block ||
                info.kinds[i] == OperandKind::Text)
                use(next, i16(start + 1 + 2 * i));
    } else if (piece.kind == PieceKind::Menu) {
        // Passes the field's own position as the base, unlike a command, whose base is its end. A
        // parent of 0 is no reference and must not create a label on the field itself.
        if (i16(start + 1) != 0) use(start + 1, i16(start + 1));
        for (int i = 0, pos = start + 3; i < s_[start]; ++i) {
            use(pos + 2, i16(pos + 2));
            pos += 4 + int(std::strlen(text(pos + 4))) + 1;
        }
    }
}

std::string Disassembler::labelName(int pos) const {
    // The number is the byte position, which keeps names unique; the prefix only helps the reader.
    const auto it = pieces_.find(pos);
    const char* prefix = it == pieces_.end()                  ? "L"
                         : it->second.kind == PieceKind::Menu ? "menu"
                         : it->second.kind == PieceKind::Text ? "text"
                                                              : "L";
    return prefix + std::to_string(pos);
}

std::string Disassembler::offsetOperand(int from, int offset) const {
    const int target = from + offset;
    // A target outside the script or in the middle of a piece has no label, so the plain number
    // keeps the operand's value.
    return labelled_.count(target) ? labelName(target) : std::to_string(offset);
}

std::string Disassembler::quoted(std::string_view gbk) const {
    // A text that does not come back byte for byte from UTF-8 keeps its bytes as escapes.
    const auto utf8 = platform::gbkToUtf8(gbk);
    // Converting back and comparing catches texts that decode but would be encoded with other
    // bytes.
    const bool convertible = utf8 && platform::utf8ToGbk(*utf8) == std::string(gbk);
    std::string out = "\"";
    char hex[8];
    // Walks the UTF-8 form when it is usable, where bytes from 0x80 up pass unchanged; otherwise
    // the GBK bytes, where they become \x escapes. A GBK trail byte of 0x5C is then escaped as a
    // backslash and still stands for one byte.
    for (unsigned char c : convertible ? std::string_view(*utf8) : gbk) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F || (!convertible && c >= 0x80)) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

void Disassembler::writeLabel(int pos) {
    if (labelled_.count(pos)) out_ += labelName(pos) + ":\n";
}

void Disassembler::writeCommand(int pos) {
    const CommandInfo& info = *commandInfo(s_[pos]);
    const int next = pos + 1 + 2 * info.operandCount;
    out_ += std::string("    ") + info.keyword;
    for (int i = 0; i < info.operandCount; ++i) {
        const int16_t v = i16(pos + 1 + 2 * i);
        const OperandKind kind = info.kinds[i];
        // Both functions return nullptr for a code without a spelling, and such an operand falls
        // through to be written as a number.
        const char* spelled = kind == OperandKind::Compare  ? comparisonSpelling(v)
                              : kind == OperandKind::Assign ? assignmentSpelling(v)
                                                            : nullptr;
        out_ += ' ';
        if (spelled) {
            out_ += spelled;
        } else if (kind == OperandKind::Code || kind == OperandKind::Block ||
                   kind == OperandKind::Text) {
            out_ += offsetOperand(next, v);
        } else if (s_[pos] == op::LOADSC) {
            char hex[8];
            // Hexadecimal keeps the two bytes that LOADSC splits apart visible. Without the cast a
            // negative operand would be sign-extended to eight digits and cut off by the buffer.
            std::snprintf(hex, sizeof hex, "0x%04X", uint16_t(v));
            out_ += hex;
        } else {
            out_ += std::to_string(v);
        }
    }
    out_ += '\n';
}

void Disassembler::writeMenu(int block) {
    const int16_t parent = i16(block + 1);
    out_ += "    .menu";
    if (parent != 0) out_ += ' ' + offsetOperand(block + 1, parent);
    out_ += '\n';
    for (int i = 0, pos = block + 3; i < s_[block]; ++i) {
        // The first word is written unsigned, as buildMenu reads it: the bytes FF FF give 65535,
        // not -1.
        out_ += "    .item " + std::to_string(uint16_t(i16(pos))) + ' ' +
                offsetOperand(pos + 2, i16(pos + 2)) + ' ' + quoted(text(pos + 4)) + '\n';
        pos += 4 + int(std::strlen(text(pos + 4))) + 1;
    }
}

void Disassembler::writeBytes(int from, int to) {
    for (int p = from; p < to;) {
        writeLabel(p);
        out_ += "    .bytes";
        // A line of bytes ends at 16 bytes or where a label must stand.
        const int lineEnd = std::min(to, p + 16);
        // The first byte is written without a test because its label has just been placed; testing
        // first would make no progress on a labelled byte. An empty run writes nothing, not even a
        // label, which leaves the label at its end to the caller.
        do {
            out_ += ' ' + std::to_string(s_[p++]);
        } while (p < lineEnd && !labelled_.count(p));
        out_ += '\n';
    }
}

std::string Disassembler::run() {
    findPieces();
    choosePieces();
    // labelled_ must be complete before any output: a jump back refers to a position that is
    // written before the jump itself.
    for (const auto& [start, piece] : pieces_)
        forEachOffset(start, piece, [&](int from, int offset) {
            if (boundaries_.count(from + offset)) labelled_.insert(from + offset);
        });
    out_ = "; " + std::to_string(size_) + " bytes of script\n";
    int pos = 0;
    for (const auto& [start, piece] : pieces_) {
        // Fills the gap between the previous piece and this one; for adjacent pieces from equals
        // to.
        writeBytes(pos, start);
        writeLabel(start);
        if (piece.kind == PieceKind::Command) writeCommand(start);
        if (piece.kind == PieceKind::Menu) writeMenu(start);
        if (piece.kind == PieceKind::Text) out_ += "    .text " + quoted(text(start)) + '\n';
        pos = start + piece.length;
    }
    writeBytes(pos, size_);
    writeLabel(size_);
    return out_;
}

}  // namespace

// An empty script yields only the line that states its size.
std::string disassembleScript(std::span<const uint8_t> script) {
    return Disassembler(script).run();
}

}  // namespace script
