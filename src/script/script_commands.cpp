// What each of the 47 commands does with its operands.
#include <cstring>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "script/operators.h"
#include "script/places.h"
#include "script/script_hooks.h"
#include "script/script_machine.h"
#include "sound/sound.h"

namespace script {

namespace {

// A condition on a number outside its table does not hold.
bool inTable(int n, int size, const char* what) {
    // A bad number is traced and is no script error, so the script runs on with the command after
    // the condition. With a table of 100 entries, 99 passes while 100 and -1 are refused.
    if (n >= 0 && n < size) return true;
    platform::trace("%s %d is outside 0-%d: the condition does not hold", what, n, size - 1);
    return false;
}

// The offset counts from pc, which already stands past the operands: 0 goes on with the next
// command and a negative offset leads back. A target outside the script is a script error and
// leaves pc where it was.
void jumpBy(int offset) {
    auto& s = interpreter();
    const int target = positionInScript(s.pc, offset, "jump target");
    if (target != kNoBlock) s.pc = target;
}

void jumpIf(bool holds, int offset) {
    if (holds) jumpBy(offset);
}

// The error is checked before holds, so a code that compareValues rejects halts the script and
// never jumps.
void compareAndJump(int a, int code, int b, int offset) {
    const Comparison c = compareValues(code, a, b);
    if (c.error) {
        scriptError("%s", c.error);
        return;
    }
    jumpIf(c.holds, offset);
}

// Get and Set stand for the accessors of one table, so WORK and LWORK share the arithmetic of
// assignValue. The value is stored before an error is reported, so entry n receives a.value even
// when the script then halts.
template <class Get, class Set>
void assign(Get get, Set set, int n, int code, int16_t x) {
    const Assignment a = assignValue(code, get(n), x);
    set(n, a.value);
    if (a.error) scriptError("%s", a.error);
}

// The pc saved here is past CALL's operand, so RET resumes at the following command. depth counts
// the saved positions and is the index of the next free entry, which is why the stack is full at
// kCallDepth.
void call(int offset) {
    auto& s = interpreter();
    if (s.depth == kCallDepth) {
        scriptError("script stack error ...call");
        return;
    }
    // The target is checked before the push, so a CALL that leads outside the script leaves the
    // stack unchanged.
    const int target = positionInScript(s.pc, offset, "CALL target");
    if (target == kNoBlock) return;
    s.callStack[s.depth++] = s.pc;
    s.pc = target;
}

// Takes the newest position that CALL saved. showMenu sets depth to 0, so a RET in code reached
// through a menu needs a CALL made after that menu, or it ends in the stack error.
void ret() {
    auto& s = interpreter();
    if (s.depth == 0) {
        scriptError("script stack error ...ret");
        return;
    }
    s.pc = s.callStack[--s.depth];
}

// state 1 asks for an open place and 0 for a closed one; with any other state the jump is not
// taken, whatever placeOpen says.
void placeOpenJump(int place, int state, int offset) {
    if (!inTable(place, kPlaceCount, "IFENT: place")) return;
    const int open = placeOpen(place);
    jumpIf((state == 1 && open) || (state == 0 && !open), offset);
}

void showInlineText(int offset) {
    const auto& s = interpreter();
    const int pos = positionInScript(s.pc, offset, "inline text");
    if (pos == kNoBlock) return;
    // Limits the search for the NUL to the bytes that exist: at position 90 of a 100-byte script
    // only 10 are examined. msgshow gets a bare pointer without a length, so the NUL must be found
    // before the call.
    const size_t room = std::min<size_t>(s.script.size() - pos, kMessageTextBytes);
    if (!std::memchr(&s.script[pos], 0, room)) {
        scriptError("script error: inline text at %d has no NUL within %zu bytes", pos, room);
        return;
    }
    msgwin::msgshow(reinterpret_cast<const char*>(&s.script[pos]));
}

void showDateAndScene() {
    graphics::dispdate();
    graphics::bg(core::getWork(core::kWorkPlace));
    graphics::dispcg(core::getWork(core::kWorkLastCharacter));
}

// Event mode is cleared first, then the screen is drawn again, because ADDTIME and SETTIME skip
// their drawing while the mode is set. The background comes from kWorkLastBackground, not from
// kWorkPlace as in showDateAndScene.
void endEvent() {
    core::setWork(core::kWorkEventMode, 0);
    graphics::dispframe();
    graphics::dispdate();
    graphics::bg(core::getWork(core::kWorkLastBackground));
    graphics::cg(-1, 0);
}

// A screen of a higher floor, when one is installed.
void openScreen(void (*screen)()) {
    if (screen) screen();
}

// Clearing running stops the interpreter, and result becomes the return value of executeCommand.
// EXIT and LOADSC end a script this way; a RET does not.
int endScript(int result) {
    interpreter().running = false;
    return result;
}

}  // namespace

// Offsets are resolved against s.pc, which must still be the position after the operands when a
// case reads it. The result is -1 unless the command ends the script.
int executeCommand() {
    auto& s = interpreter();
    const auto o = s.operands;
    switch (s.opcode) {
        case op::IFF:
            // Flag and operand are both reduced to zero or not zero before they are compared. IFF
            // 3 0 jumps when flag 3 is clear, and IFF 3 1 when it holds any other value.
            if (inTable(o[0], core::kFlagCount, "IFF: flag"))
                jumpIf((core::getFlag(o[0]) != 0) == (o[1] != 0), o[2]);
            break;
        case op::IFLF:
            if (inTable(o[0], core::kLocalCount, "IFLF: local flag"))
                jumpIf((core::getLocalFlag(o[0]) != 0) == (o[1] != 0), o[2]);
            break;
        case op::IFW:
            if (inTable(o[0], core::kWorkCount, "IFW: work word"))
                compareAndJump(core::getWork(o[0]), o[1], o[2], o[3]);
            break;
        case op::IFLW:
            if (inTable(o[0], core::kLocalCount, "IFLW: local work word"))
                compareAndJump(core::getLocalWork(o[0]), o[1], o[2], o[3]);
            break;
        case op::FLAG:
            core::setFlag(o[0], o[1]);
            break;
        case op::LFLAG:
            core::setLocalFlag(o[0], o[1]);
            break;
        case op::WORK:
            assign(core::getWork, core::setWork, o[0], o[1], o[2]);
            break;
        case op::LWORK:
            assign(core::getLocalWork, core::setLocalWork, o[0], o[1], o[2]);
            break;
        case op::JMP:
            jumpBy(o[0]);
            break;
        case op::MENU:
            return showMenu();
        case op::MENUC:
            return repointLastChoice();
        case op::CMDENT: {
            const int block = positionInScript(s.pc, o[0], "menu block");
            if (block != kNoBlock) selectNextMenu(block);
            break;
        }
        case op::CMDENA: {
            const int block = positionInScript(s.pc, o[0], "menu block");
            if (block != kNoBlock) enableMenuItem(block, o[1], o[2]);
            break;
        }
        case op::CMDSCR: {
            const int block = positionInScript(s.pc, o[0], "menu block");
            // Both offsets count from the same pc. The target is looked up only when the block was
            // found, so a bad block raises one script error and not two. redirectMenuItem then
            // stores the target relative to the item's own field.
            const int target =
                block == kNoBlock ? kNoBlock : positionInScript(s.pc, o[2], "item target");
            if (target != kNoBlock) redirectMenuItem(block, o[1], target);
            break;
        }
        case op::EXIT: {
            // -1 is what a command that does not end the script returns, so an EXIT with -1 is
            // passed on as -5 to stay distinct.
            const int code = o[0] == -1 ? -5 : o[0];
            platform::trace("SCR_EXIT(%d)", code);
            return endScript(code);
        }
        case op::IFTIME:
            // Hour and minute are joined into minutes so that one comparison covers both: 9:30
            // becomes 570 and is less than 10:05, which is 605.
            compareAndJump(core::getWork(core::kWorkHour) * 60 + core::getWork(core::kWorkMinute),
                           o[0], o[1] * 60 + o[2], o[3]);
            break;
        case op::ADDTIME:
            core::advanceClock(o[0], o[1]);
            // Between EVENT and EVENTEND the clock advances without touching the picture; endEvent
            // shows the new date afterwards.
            if (core::getWork(core::kWorkEventMode) == 0) showDateAndScene();
            break;
        case op::SETTIME:
            core::setWork(core::kWorkHour, o[0]);
            core::setWork(core::kWorkMinute, o[1]);
            if (core::getWork(core::kWorkEventMode) == 0) graphics::dispdate();
            break;
        case op::IFDAY:
            compareAndJump(core::getWork(core::kWorkDay), o[0], o[1], o[2]);
            break;
        case op::ADDDAY:
            core::setWork(core::kWorkDay, core::getWork(core::kWorkDay) + o[0]);
            break;
        case op::SETDAY:
            core::setWork(core::kWorkDay, o[0]);
            break;
        case op::CALL:
            call(o[0]);
            break;
        case op::RET:
            ret();
            break;
        case op::DUMMY:
            break;
        case op::IFENT:
            placeOpenJump(o[0], o[1], o[2]);
            break;
        case op::MSG2:
            showInlineText(o[0]);
            break;
        case op::BG:
            // A negative operand stands for the background of the current place, read when the
            // command runs.
            graphics::bg(o[0] < 0 ? core::getWork(core::kWorkPlace) : o[0]);
            break;
        case op::CG:
            graphics::raiseCgDirty();
            graphics::cg(o[0], o[1]);
            break;
        case op::ECG:
            graphics::ecg(o[0]);
            break;
        case op::COLOR:
            break;
        case op::EFFECT:
            sound::effect(o[0]);
            break;
        case op::FADEIN:
            graphics::fadein(o[0]);
            break;
        case op::FADEOUT:
            graphics::fadeout(o[0], o[1]);
            break;
        case op::FLASH:
            graphics::flash(o[0], o[1]);
            break;
        case op::MSG:
            core::gameGlobals().messagePause = true;
            msgwin::msgshownum(o[0]);
            break;
        case op::BGM:
            sound::bgm(o[0]);
            break;
        case op::MWAIT:
            msgwin::mawaitm();
            break;
        case op::QUAKE:
            graphics::quake();
            break;
        case op::WAIT:
            graphics::vsyncs(o[0]);
            break;
        case op::WALL:
            graphics::kabe();
            break;
        case op::EVENT:
            core::setWork(core::kWorkEventMode, 1);
            break;
        case op::EVENTEND:
            endEvent();
            break;
        case op::LOADSC: {
            // The operand packs two bytes: 0x4105 gives number 5 and letter 0x41. The cast to
            // unsigned comes first because shifting a negative operand right would spread its sign
            // into the letter.
            const auto code = static_cast<uint16_t>(o[0]);
            core::setWork(core::kWorkNumber, code & 0xFF);
            core::setWork(core::kWorkLetter, code >> 8);
            return endScript(1);
        }
        case op::SAVE:
            core::gameGlobals().savedMode = core::Day;
            openScreen(scriptHooks().gotosave);
            // These steps run after the screen returns, and also when no screen is installed, so
            // the script goes on with the message window off and cleared.
            msgwin::mawaitm();
            msgwin::msgwindow(0);
            msgwin::msgclear();
            break;
        case op::LOAD:
            core::gameGlobals().savedMode = core::Day;
            openScreen(scriptHooks().gotoload);
            break;
        case op::EXEC:
            openScreen(scriptHooks().openOptions);
            break;
        case op::SCROLL:
            // The second operand also picks the speed: 16 from 2 upwards, 1 below that.
            graphics::eventscroll(o[0], o[1], o[1] >= 2 ? 16 : 1);
            break;
        default:
            break;
    }
    return -1;
}

}  // namespace script
