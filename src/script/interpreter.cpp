// The interpreter's step: reading one command, its trace line, and the error course.
#include "script/interpreter.h"

#include <cstdarg>
#include <cstdio>

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "msgwin/menus.h"
#include "platform/platform.h"
#include "script/scene_run.h"
#include "script/script_hooks.h"
#include "script/script_machine.h"

namespace script {

// Runs a scene script one command per call, keeping all progress in one shared InterpreterState.
// runscript() either starts the script it is given, resumes a waiting menu, or fetches the command
// at pc and hands it to executeCommand(). Position checks come before byte access, because
// readI16() and writeI16() do no checking themselves. Failures go through scriptError(), which
// sets halted, and from then on runscript() does nothing but return -1. The state is also hashed,
// written and read back, with the script span stored relative to the scene buffer.
InterpreterState& interpreter() {
    static InterpreterState instance;
    return instance;
}

void resetInterpreter() { interpreter() = InterpreterState{}; }

// The message is cut to 255 characters, then passed on through "%s" so that a percent sign in it
// is not taken as a format. The report is placed by commandPos, which is why fetchCommand() sets
// that first. Callers must still return after this call, as they do with nullptr or kNoBlock.
void scriptError(const char* format, ...) {
    char message[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    platform::trace("%s", message);
    core::reportRunError(sceneErrorText(interpreter().commandPos, message));
    interpreter().halted = true;
    msgwin::mawaitm();
    scriptHooks().fatalExit(0);
}

bool rangeInScript(int pos, int bytes) {
    const auto size = static_cast<int>(interpreter().script.size());
    // Comparing with size - bytes keeps a large pos from overflowing a sum. With 10 bytes, a
    // 2-byte read may start at 8 but not at 9; zero bytes may start at 10, which lets a command
    // without operands end the script.
    return pos >= 0 && bytes >= 0 && pos <= size - bytes;
}

int positionInScript(int base, int offset, const char* what) {
    const int pos = base + offset;
    if (rangeInScript(pos, 1)) return pos;
    scriptError("script error: %s at %d (offset %d from %d) is outside the script (%zu bytes)",
                what, pos, offset, base, interpreter().script.size());
    return kNoBlock;
}

int16_t readI16(int pos) {
    const auto& s = interpreter().script;
    // Low byte first: FE FF gives -2. The caller must have checked that both bytes lie in the
    // script.
    return static_cast<int16_t>(s[pos] | (s[pos + 1] << 8));
}

void writeI16(int pos, int16_t value) {
    auto& s = interpreter().script;
    s[pos] = static_cast<uint8_t>(value & 0xFF);
    s[pos + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

namespace {

void startScript(std::span<uint8_t> script) {
    auto& s = interpreter();
    if (scriptHooks().scriptStarted) scriptHooks().scriptStarted();
    s.running = true;
    // Anything past 32768 bytes is cut off, so the range checks treat it as outside the script.
    s.script = script.size() > kScriptBufferSize ? script.first(kScriptBufferSize) : script;
    s.pc = s.commandPos = 0;
    clearMenuEntries();
    core::resetLocalState();
    s.depth = 0;
    s.nextMenu = s.currentMenu = s.lastChosenMenu = kNoBlock;
    s.lastSelection = -1;
}

void traceCommand(const CommandInfo& info) {
    if (!platform::traceOn()) return;
    const auto& s = interpreter();
    char line[96];
    int used = std::snprintf(line, sizeof line, "%s ", info.keyword);
    for (int i = 0; i < info.operandCount; ++i)
        used += std::snprintf(line + used, sizeof line - used, "(%d) ", s.operands[i]);
    platform::trace("%s", line);
}

// Reads the command at pc into the state and moves pc past it. False after a script error.
const CommandInfo* fetchCommand() {
    auto& s = interpreter();
    // Set before any check, so that an error names this command even after pc has moved on.
    s.commandPos = s.pc;
    if (!rangeInScript(s.pc, 1)) {
        scriptError("script error: no command at %d: the script has %zu bytes", s.pc,
                    s.script.size());
        return nullptr;
    }
    const int opcode = s.script[s.pc];
    s.pc += 1;
    s.opcode = static_cast<int16_t>(opcode);
    const CommandInfo* info = commandInfo(opcode);
    if (!info) {
        scriptError("script error");
        return nullptr;
    }
    // pc is already past the opcode here. A command at 10 with two operands needs bytes 11 to 14
    // and leaves pc at 15.
    if (!rangeInScript(s.pc, 2 * info->operandCount)) {
        scriptError("script error: %s at %d runs past the end of the script (%zu bytes)",
                    info->keyword, s.pc - 1, s.script.size());
        return nullptr;
    }
    // Clearing first leaves zeros, not the previous command's values, in the slots this command
    // does not use.
    s.operands = {};
    for (int i = 0; i < info->operandCount; ++i) s.operands[i] = readI16(s.pc + 2 * i);
    s.pc += 2 * info->operandCount;
    traceCommand(*info);
    return info;
}

}  // namespace

int runscript(std::span<uint8_t> script) {
    auto& s = interpreter();
    if (s.halted || core::gameGlobals().exitPosted) return -1;
    // Tested before running, so a message pause also holds back the start of a new script.
    if (core::gameGlobals().messagePause) return -1;
    if (!s.running) {
        startScript(script);
    } else if (core::gameGlobals().menuPending) {
        return continueMenuChoice();
    }
    if (!fetchCommand()) return -1;
    return executeCommand();
}

void hashState(core::StateHasher& h, const InterpreterState& s) {
    h.values(s.running, s.halted, s.script.data(), s.script.size(), s.pc, s.commandPos, s.opcode,
             s.operands, s.callStack, s.depth, s.nextMenu, s.currentMenu, s.lastChosenMenu,
             s.lastSelection, s.items, s.targets, s.entryCount);
    // Hashed field by field, which leaves out the padding after the 16-bit cursor.
    for (const MenuEntry& e : s.entries) h.values(e.block, e.parent, e.cursor);
}

// The script runs from the scene buffer: its span is written as an offset and a length in it.
// The live buffer is given its whole size beforehand, so that putting the scene buffers back
// keeps the storage the rebuilt span points into.
void writeState(core::StateWriter& w, const InterpreterState& s) {
    w.bytes(&s, sizeof s);
    const auto& buffer = core::sceneBuffers().script;
    // Measured against capacity, not size, since the span may point into reserved storage beyond
    // the buffer's current size.
    const bool inBuffer = s.script.data() >= buffer.data() &&
                          s.script.data() + s.script.size() <= buffer.data() + buffer.capacity();
    if (s.script.data() && !inBuffer) w.refuse("a script outside the scene buffer");
    w.value(uint64_t(s.script.data() ? s.script.data() - buffer.data() : 0));
    w.value(uint64_t(s.script.size()));
    w.value(bool(s.script.data()));
}

void readState(core::StateReader& r, InterpreterState& s) {
    r.bytes(&s, sizeof s);
    uint64_t offset = 0, size = 0;
    bool inBuffer = false;
    r.values(offset, size, inBuffer);
    // The raw bytes just read include the span's old pointer, which means nothing in this run; it
    // is dropped before any early return.
    s.script = {};
    if (!inBuffer && (offset || size)) return r.refuse("a script without a buffer");
    if (!inBuffer) return;
    // Subtracting from the buffer size avoids the wrap that offset + size could have with huge
    // stored values.
    if (offset > core::kSceneBufferSize || size > core::kSceneBufferSize - offset)
        return r.refuse("a script outside the scene buffer");
    auto& buffer = core::sceneBuffers().script;
    buffer.reserve(core::kSceneBufferSize);
    s.script = std::span<uint8_t>(buffer.data() + offset, size);
}

namespace {
// The variable exists for its initializer, which enters the interpreter in the state registry
// during static initialization.
[[maybe_unused]] const bool entered = core::enterCourseRecord<&interpreter>(
    "script.interpreter", core::StateFloor::Script, resetInterpreter);
}  // namespace

}  // namespace script
