// The script interpreter: one command of the running scene per call.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/menu_items.h"
#include "core/state_registry.h"
#include "script/command_table.h"

namespace script {

constexpr int kScriptBufferSize = 32768;
constexpr int kCallDepth = 4;
constexpr int kMenuEntryCount = 16;
constexpr int kNoBlock = -1;  // "none" for a menu block position
// The message window's text buffer: an inline text must fit in it with its NUL.
constexpr int kMessageTextBytes = 8192;

struct MenuEntry {
    int block = kNoBlock;
    int parent = kNoBlock;
    int16_t cursor = 0;
};

struct InterpreterState {
    bool running = false;
    // Set by a script error or an exit request: nothing more runs until the program ends.
    bool halted = false;
    std::span<uint8_t> script;  // the script being run (menu blocks are changed in place)
    int pc = 0;
    int commandPos = 0;  // where the command being run begins
    int16_t opcode = 0;
    std::array<int16_t, kMaxOperands> operands{};
    std::array<int, kCallDepth> callStack{};
    int depth = 0;
    int nextMenu = kNoBlock;
    int currentMenu = kNoBlock;
    int lastChosenMenu = kNoBlock;
    int16_t lastSelection = -1;
    core::MenuItemList items{};
    std::array<int, core::kMenuSlots> targets{};
    std::array<MenuEntry, kMenuEntryCount> entries{};
    int entryCount = 0;
};

InterpreterState& interpreter();
void resetInterpreter();
// Its fields, for the registry and for a hash of a copy with some of them put aside.
void hashState(core::StateHasher& h, const InterpreterState& s);

// Runs one command. script (the script buffer, as long as the loaded script) is taken only
// when a new script starts. Returns -1 while the script runs or waits, 1 after LOADSC, and
// the EXIT code otherwise (EXIT -1 gives -5).
int runscript(std::span<uint8_t> script);

}  // namespace script
