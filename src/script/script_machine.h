// What the interpreter's files share: script errors, bounded reads of the script and the
// menu machinery.
#pragma once

#include <cstdint>

#include "script/interpreter.h"

namespace script {

// The course of every script error: the message to the trace, mawaitm, fatalExit, and the
// interpreter halts.
void scriptError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The position offset bytes from base if it lies inside the script, else a script error
// naming what was sought and kNoBlock.
int positionInScript(int base, int offset, const char* what);
bool rangeInScript(int pos, int bytes);
int16_t readI16(int pos);  // pos and pos + 1 checked by the caller
void writeI16(int pos, int16_t value);

// Executes the command whose opcode and operands are in the state; pc is past them.
int executeCommand();

// Menu entry table.
void clearMenuEntries();
void enterMenuBlock(int block);
void setMenuCursor(int block, int cursor);
int menuCursor(int block);
int menuParent(int block);

// Menu commands.
int showMenu();           // MENU, and MENUC after its own step
int continueMenuChoice(); // a call while the menu pending flag is set
int repointLastChoice();  // MENUC
void enableMenuItem(int block, int item, int on);       // CMDENA
void redirectMenuItem(int block, int item, int target); // CMDSCR
void selectNextMenu(int block);                         // CMDENT

}  // namespace script
