// The 47 script commands: opcode numbers, keywords, operand counts and operand kinds.
#pragma once

#include <array>
#include <cstdint>

namespace script {

namespace op {
enum Opcode : int {
    IFF, IFLF, IFW, IFLW, FLAG, LFLAG, WORK, LWORK, JMP, MENU, MENUC, CMDENT, CMDENA, CMDSCR,
    EXIT, IFTIME, ADDTIME, SETTIME, IFDAY, ADDDAY, SETDAY, CALL, RET, DUMMY, IFENT, MSG2, BG,
    CG, ECG, COLOR, EFFECT, FADEIN, FADEOUT, FLASH, MSG, BGM, MWAIT, QUAKE, WAIT, WALL, EVENT,
    EVENTEND, LOADSC, SAVE, LOAD, EXEC, SCROLL,
};
}  // namespace op

constexpr int kOpcodeCount = 47;
constexpr int kMaxOperands = 4;

// What an operand means to the assembler: a plain number, a comparison or arithmetic
// operator code, or an offset from the next command to code, a menu block or a text.
enum class OperandKind : uint8_t { Number, Compare, Assign, Code, Block, Text };

struct CommandInfo {
    const char* keyword;
    int operandCount;
    std::array<OperandKind, kMaxOperands> kinds;
};

// The row of an opcode 0 to 46; nullptr for any other value.
const CommandInfo* commandInfo(int opcode);
// The opcode of a keyword (exact, upper case), or -1.
int opcodeOfKeyword(const char* keyword);

}  // namespace script
