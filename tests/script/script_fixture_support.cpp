// The interpreter fixture: assembled scripts, recorded calls and the trace file.
#include <algorithm>

#include "core/core_reset.h"
#include "core/game_state.h"
#include "core/scenario_state.h"
#include "platform/platform.h"
#include "script/places.h"
#include "script/script_assembler.h"
#include "script/script_callees.h"
#include "script_fixture.h"
#include "trace_capture.h"

namespace script_test {

Recorder& recorder() {
    static Recorder instance;
    return instance;
}

namespace {

// Calls are kept as text, so a test must spell them exactly as args formats them: "bg(15)", or
// "cg(1,2)" without a space.
void note(std::string call) { recorder().calls.push_back(std::move(call)); }
std::string args(int a) { return "(" + std::to_string(a) + ")"; }
std::string args(int a, int b) { return "(" + std::to_string(a) + "," + std::to_string(b) + ")"; }

void installRecorders() {
    auto& c = script::scriptCallees();
    // Starting from a fresh struct drops whatever an earlier test put in; a callee not set below
    // keeps the struct's default.
    c = script::ScriptCallees{};
    c.msgshownum = [](int n) { note("msgshownum" + args(n)); };
    c.msgshow = [](const char* text) { note(std::string("msgshow:") + text); };
    c.msgwindow = [](int on) { note("msgwindow" + args(on)); };
    c.msgclear = [] { note("msgclear"); };
    // Answers come from menuResults in order: with {2, 0} queued, the first call returns 2, the
    // second 0 and later ones -1. The items are copied, so a test can inspect them after the call.
    c.menuselect = [](core::MenuItemList& items, int cursor) {
        note("menuselect(cursor " + std::to_string(cursor) + ")");
        core::gameGlobals().menuPending = true;  // as the list window does when it opens
        recorder().lastItems = items;
        auto& results = recorder().menuResults;
        if (results.empty()) return -1;
        const int r = results.front();
        results.pop_front();
        return r;
    };
    c.menuresume = [] { note("menuresume"); };
    c.listplace = [](int x, int y) { note("listplace" + args(x, y)); };
    c.listshow = [](int on) { note("listshow" + args(on)); };
    c.listclose = [] { note("listclose"); };
    // Returns at once, so a script that waits for the player does not block a test.
    c.mawaitm = [] {
        note("mawaitm");
        return 0;
    };
    c.bg = [](int n) { note("bg" + args(n)); };
    c.raiseCgDirty = [] { note("cgDirty"); };
    c.cg = [](int a, int b) { note("cg" + args(a, b)); };
    c.ecg = [](int n) { note("ecg" + args(n)); };
    c.dispframe = [] { note("dispframe"); };
    c.dispdate = [] { note("dispdate"); };
    c.dispcg = [](int n) { note("dispcg" + args(n)); };
    // The speed gets its own brackets, as in "eventscroll(1,2)(3)".
    c.eventscroll = [](int a, int b, int speed) { note("eventscroll" + args(a, b) + args(speed)); };
    c.kabe = [] { note("kabe"); };
    c.fadein = [](int n) { note("fadein" + args(n)); };
    c.fadeout = [](int a, int b) { note("fadeout" + args(a, b)); };
    c.flash = [](int a, int b) { note("flash" + args(a, b)); };
    c.quake = [] { note("quake"); };
    c.vsyncs = [](int n) { note("vsyncs" + args(n)); };
    c.bgm = [](int n) { note("bgm" + args(n)); };
    c.effect = [](int n) { note("effect" + args(n)); };
    // Unlike a real exit this one returns, so the code after it goes on running. The exit code is
    // not recorded.
    c.fatalExit = [](int) { note("fatalExit"); };
    c.liststyle = [](int style) { note("liststyle" + args(style)); };
    c.markerclear = [] { note("markerclear"); };
    c.markerplace = [](int area, int slot) { note("markerplace" + args(area, slot)); };
    c.dispplacebg = [](int n) { note("dispplacebg" + args(n)); };
    c.dispcitymap = [] { note("dispcitymap"); };
    c.dispareacg = [](int n) { note("dispareacg" + args(n)); };
    c.setcglayer = [](int on) { note("setcglayer" + args(on)); };
}

}  // namespace

void ScriptTest::SetUp() {
    recorder() = Recorder{};
    installRecorders();
    script::resetInterpreter();
    core::resetCore();
    script::resetPlaceTable();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tracePath =
        ::testing::TempDir() + "script_" + info->test_suite_name() + "_" + info->name() + ".txt";
    // The names of parameterized tests contain slashes, which would be taken for folders. The
    // replacement starts after the temporary folder's own path, whose separators must stay.
    std::replace(tracePath.begin() + ::testing::TempDir().size(), tracePath.end(), '/', '_');
    platform::openTraceFile(tracePath);
}

void ScriptTest::TearDown() { platform::closeTraceFile(); }

// An assembly error marks the test as failed but does not stop it, and the buffer still takes the
// bytes that were produced.
void ScriptTest::load(std::string_view source) {
    const script::Assembly a = script::assembleScript(source);
    for (const auto& e : a.errors) ADD_FAILURE() << "line " << e.line << ": " << e.message;
    buffer = a.bytes;
}

void ScriptTest::loadBytes(std::vector<uint8_t> bytes) { buffer = std::move(bytes); }

int ScriptTest::step() { return script::runscript(buffer); }

// The limit ends a script that never gives a result; the return value is then still -1, so a test
// can tell the two apart.
int ScriptTest::runUntilResult(int limit) {
    int result = -1;
    for (int i = 0; i < limit && result == -1; ++i) result = step();
    return result;
}

std::vector<std::string> ScriptTest::traceLines() const {
    return testing_support::fileLines(tracePath);
}

// Matches whole lines, not parts of them.
bool ScriptTest::traced(std::string_view line) const {
    const auto lines = traceLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The text must match in full: "bg" alone does not count "bg(15)".
int ScriptTest::countCalls(std::string_view call) const {
    const auto& calls = recorder().calls;
    return int(std::count(calls.begin(), calls.end(), call));
}

}  // namespace script_test
