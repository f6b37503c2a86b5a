// The command table: one row per opcode, in opcode order.
#include "script/command_table.h"

#include <cstring>

namespace script {

namespace {

using K = OperandKind;
// Maps opcodes to their keyword and operand layout, and keywords back to opcodes. The interpreter
// uses commandInfo to learn how many operands follow an opcode byte, while opcodeOfKeyword
// searches the same rows by exact text, so both directions share one table.
constexpr K N = K::Number, C = K::Compare, A = K::Assign, J = K::Code, B = K::Block, T = K::Text;

// A row's position is its opcode, so the order must match op::Opcode: JMP is row 8. Kinds left out
// of a row become Number, so operandCount alone tells how many are real.
constexpr CommandInfo kCommands[kOpcodeCount] = {
    {"IFF", 3, {N, N, J}},     {"IFLF", 3, {N, N, J}},     {"IFW", 4, {N, C, N, J}},
    {"IFLW", 4, {N, C, N, J}}, {"FLAG", 2, {N, N}},        {"LFLAG", 2, {N, N}},
    {"WORK", 3, {N, A, N}},    {"LWORK", 3, {N, A, N}},    {"JMP", 1, {J}},
    {"MENU", 0, {}},           {"MENUC", 0, {}},           {"CMDENT", 1, {B}},
    {"CMDENA", 3, {B, N, N}},  {"CMDSCR", 3, {B, N, J}},   {"EXIT", 1, {N}},
    {"IFTIME", 4, {C, N, N, J}}, {"ADDTIME", 2, {N, N}},   {"SETTIME", 2, {N, N}},
    {"IFDAY", 3, {C, N, J}},   {"ADDDAY", 1, {N}},         {"SETDAY", 1, {N}},
    {"CALL", 1, {J}},          {"RET", 0, {}},             {"DUMMY", 0, {}},
    {"IFENT", 3, {N, N, J}},   {"MSG2", 1, {T}},           {"BG", 1, {N}},
    {"CG", 2, {N, N}},         {"ECG", 1, {N}},            {"COLOR", 1, {N}},
    {"EFFECT", 1, {N}},        {"FADEIN", 1, {N}},         {"FADEOUT", 2, {N, N}},
    {"FLASH", 2, {N, N}},      {"MSG", 1, {N}},            {"BGM", 1, {N}},
    {"MWAIT", 0, {}},          {"QUAKE", 1, {N}},          {"WAIT", 1, {N}},
    {"WALL", 0, {}},           {"EVENT", 0, {}},           {"EVENTEND", 0, {}},
    {"LOADSC", 1, {N}},        {"SAVE", 0, {}},            {"LOAD", 0, {}},
    {"EXEC", 1, {N}},          {"SCROLL", 2, {N, N}},
};

}  // namespace

const CommandInfo* commandInfo(int opcode) {
    // The interpreter passes a raw script byte, which can be as high as 255, well past the last
    // row.
    if (opcode < 0 || opcode >= kOpcodeCount) return nullptr;
    return &kCommands[opcode];
}

int opcodeOfKeyword(const char* keyword) {
    for (int i = 0; i < kOpcodeCount; ++i)
        if (!std::strcmp(kCommands[i].keyword, keyword)) return i;
    return -1;
}

}  // namespace script
