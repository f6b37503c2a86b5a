// A lone scene in the day mode, for authors trying a scene and for tests.
#include "script/scene_run.h"

#include <string_view>

#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "core/window_commands.h"
#include "platform/platform.h"
#include "resources/message_text.h"
#include "resources/source_text.h"
#include "script/interpreter.h"

namespace script {

namespace {

// A source larger than this is not a scene anyone wrote by hand.
constexpr size_t kLargestSource = 16u << 20;

// Returns an empty string on success and otherwise one line that begins with the file name, a
// convention the loading helpers below pass on unchanged. The text is assigned only on success.
std::string readFileText(const std::string& file, size_t largest, std::string& text) {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    switch (platform::readHostFile(file, largest, bytes, &size)) {
        case platform::ReadStatus::Ok:
            text.assign(bytes.begin(), bytes.end());
            return {};
        case platform::ReadStatus::TooLarge:
            return file + ": " + std::to_string(size) + " bytes are more than " +
                   std::to_string(largest);
        case platform::ReadStatus::Missing:
        case platform::ReadStatus::Unreadable:
            return file + ": cannot open the file";
        case platform::ReadStatus::NotAFile:
        case platform::ReadStatus::ReadFailed:
            // Leaves the switch for the general message below it.
            break;
    }
    return file + ": cannot read the file";
}

std::string copyInto(const std::string& file, const std::vector<uint8_t>& data,
                     std::vector<uint8_t>& buffer, size_t& length) {
    // The buffer is never resized, so this test must come before the copy, which checks no bounds
    // itself. Only length tells how much of the buffer belongs to this scene; bytes past it stay
    // as they were.
    if (data.size() > buffer.size())
        return file + ": " + std::to_string(data.size()) + " bytes do not fit the " +
               std::to_string(buffer.size()) + "-byte scene buffer";
    std::copy(data.begin(), data.end(), buffer.begin());
    length = data.size();
    return {};
}

std::string readInto(const std::string& file, std::vector<uint8_t>& buffer, size_t& length) {
    std::string text;
    // The buffer's own size is the reading limit, so an oversized file is refused by the read.
    if (std::string error = readFileText(file, buffer.size(), text); !error.empty()) return error;
    return copyInto(file, {text.begin(), text.end()}, buffer, length);
}

bool endsWith(const std::string& file, std::string_view suffix) {
    if (file.size() < suffix.size()) return false;
    std::string tail = file.substr(file.size() - suffix.size());
    // Folds only A to Z, whatever the locale, so "SCENE.VMS" matches ".vms". The suffix itself is
    // compared as given and must be passed in lower case.
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == suffix;
}

// Assembles a scene source in memory; its statements give the line map.
std::string assembleInto(const std::string& file, std::vector<uint8_t>& buffer, size_t& length) {
    std::string source;
    if (std::string error = readFileText(file, kLargestSource, source); !error.empty())
        return error;
    Assembly assembly = assembleScript(source);
    std::string errors;
    for (const auto& e : assembly.errors)
        errors +=
            (errors.empty() ? "" : "\n") + file + ":" + std::to_string(e.line) + ": " + e.message;
    // All the errors go back together, one to a line, and in that case neither the line map nor
    // the buffer is touched.
    if (!errors.empty()) return errors;
    sceneRun().lines = LineMap{file, std::move(assembly.statements)};
    return copyInto(file, assembly.bytes, buffer, length);
}

// Builds a message block from its text form in memory.
std::string buildMessagesInto(const std::string& file, std::vector<uint8_t>& buffer,
                              size_t& length) {
    std::string raw;
    if (std::string error = readFileText(file, kLargestSource, raw); !error.empty()) return error;
    std::string text;
    std::vector<uint8_t> block;
    resources::SourceProblem problem;
    // The second step runs only if the first succeeds, so problem describes whichever one failed.
    // A line of 0 means the problem has no place in the file, and a missing column is shown as 1.
    if (!resources::decodeSource({reinterpret_cast<const uint8_t*>(raw.data()), raw.size()}, text,
                                 problem) ||
        !resources::buildMessageBlock(text, block, problem)) {
        if (!problem.line) return file + ": " + problem.what;
        return file + ":" + std::to_string(problem.line) + ":" +
               std::to_string(problem.column ? problem.column : 1) + ": " + problem.what;
    }
    return copyInto(file, block, buffer, length);
}

// The map beside a compiled scene; a broken map is noted and left aside.
void readLineMapBeside(const std::string& scriptFile) {
    const std::string mapFile = scriptFile + ".map";
    std::string text;
    // A compiled scene need not have a map, so a failed read is passed over without a trace and
    // lines stays empty.
    if (!readFileText(mapFile, kLargestSource, text).empty()) return;
    std::string problem;
    sceneRun().lines = parseLineMap(text, problem);
    if (!sceneRun().lines)
        platform::trace("run-script: %s: %s; script errors name bytes only", mapFile.c_str(),
                        problem.c_str());
}

}  // namespace

SceneRun& sceneRun() {
    static SceneRun instance;
    return instance;
}

// Assigning a fresh record returns every field to its default, so a field added to the struct
// needs no line here.
void resetSceneRun() { sceneRun() = SceneRun{}; }

std::string loadSceneFiles(const std::string& scriptFile, const std::string& messagesFile) {
    auto& b = core::sceneBuffers();
    // Must come before any reading: the buffer's size is the limit for a compiled script, and an
    // empty buffer would refuse every file with bytes in it.
    if (b.script.empty()) core::allocateSceneBuffers();
    auto& run = sceneRun();
    run.scriptFile = scriptFile;
    run.messagesFile = messagesFile;
    // Drops the map of the scene loaded before, because the compiled path sets a new one only if a
    // map file can be read.
    run.lines.reset();
    std::string error;
    if (endsWith(scriptFile, ".vms")) {
        error = assembleInto(scriptFile, b.script, b.scriptLength);
    } else {
        error = readInto(scriptFile, b.script, b.scriptLength);
        if (error.empty()) readLineMapBeside(scriptFile);
    }
    // Without a messages file the message buffer and its length stay as they were. After a script
    // error the messages are not tried.
    if (!error.empty() || messagesFile.empty()) return error;
    if (endsWith(messagesFile, ".txt"))
        return buildMessagesInto(messagesFile, b.message, b.messageLength);
    return readInto(messagesFile, b.message, b.messageLength);
}

std::string messagesBeside(const std::string& scriptFile) {
    if (!endsWith(scriptFile, ".vms")) return {};
    // The suffix test has already shown that four characters can be cut: "intro.vms" becomes
    // "intro.txt".
    std::string text = scriptFile.substr(0, scriptFile.size() - 4) + ".txt";
    return platform::fileStamp(text) ? text : std::string();
}

void sceneRunStep() {
    auto& run = sceneRun();
    if (run.ended) return;  // the window closes after this frame
    const int result = runscript(core::loadedScript());
    // -1 means that the script has not finished, so the next frame calls the interpreter again.
    if (result == -1) return;
    // Set before anything else so that later frames return at the top and a finished script is not
    // run again.
    run.ended = true;
    run.result = result;
    // The scene named by LOADSC is only traced, not loaded; a lone run stops here.
    if (result == 1)
        platform::trace("run-script: LOADSC names letter %d number %d",
                        core::getWork(core::kWorkLetter), core::getWork(core::kWorkNumber));
    if (run.closeAtEnd) platform::postCommand(core::kCmdExit);
}

std::string sceneErrorText(int pos, const std::string& message) {
    const auto& run = sceneRun();
    const std::string byte = "byte " + std::to_string(pos);
    if (run.lines) {
        // A line of 0 or less means that the map does not cover this byte, and the text falls
        // through to the form with the byte alone. For an assembled source it reads "a.vms:12:
        // message (byte 40)"; for a compiled script with a map, "(byte 40 of a.SCR)" names the
        // second file.
        if (const int line = run.lines->lineAt(pos); line > 0)
            return run.lines->source + ":" + std::to_string(line) + ": " + message + " (" + byte +
                   (run.scriptFile == run.lines->source ? "" : " of " + run.scriptFile) + ")";
    }
    return (run.scriptFile.empty() ? std::string("script") : run.scriptFile) + ": " + byte + ": " +
           message;
}

void hashState(core::StateHasher& h, const SceneRun& s) {
    h.value(s.active);
    h.value(s.ended);
    h.value(s.result);
    h.text(s.scriptFile);
    h.text(s.messagesFile);
    // The presence flag and the statement count are hashed ahead of the contents, so a run without
    // a map differs from one with an empty map.
    h.value(s.lines.has_value());
    if (s.lines) {
        h.text(s.lines->source);
        h.value(s.lines->statements.size());
        for (const auto& statement : s.lines->statements) {
            h.value(statement.pos);
            h.value(statement.line);
            h.value(statement.command);
            h.value(statement.menu);
        }
    }
    h.value(s.closeAtEnd);
}

// Serves both the writer, where Run is deduced as const, and the reader, so the two cannot
// disagree on the order of these fields.
template <class Io, class Run>
void persistRun(Io& io, Run& s) {
    io.values(s.active, s.ended, s.result, s.closeAtEnd);
    io.text(s.scriptFile);
    io.text(s.messagesFile);
}

void writeState(core::StateWriter& w, const SceneRun& s) {
    persistRun(w, s);
    w.value(s.lines.has_value());
    if (!s.lines) return;
    w.text(s.lines->source);
    w.sequence(s.lines->statements);
}

void readState(core::StateReader& r, SceneRun& s) {
    persistRun(r, s);
    bool hasLines = false;
    r.value(hasLines);
    if (!hasLines) return;
    // An empty map must exist before its members can be read into, in the same order as writeState
    // wrote them.
    s.lines.emplace();
    r.text(s.lines->source);
    r.sequence(s.lines->statements);
}

namespace {
// The initializer is run for its effect of entering the record; the bool itself is not read.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&sceneRun>("script.scene_run", core::StateFloor::Script, resetSceneRun);
}  // namespace

}  // namespace script
