// Scripts that reach outside themselves: each is a script error, and nothing is read or
// written outside the script.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "script_fixture.h"

namespace {

using namespace core;
using namespace script;

// Runs malformed scripts and checks that each stops with a traced error, a halted interpreter and
// a fatal report. Source text goes through load, raw bytes through loadBytes; step or
// runUntilResult then drives the interpreter, and the trace and its state are judged. The
// positions in the expected messages are byte offsets in the assembled script, so they depend on
// the length of each command.
class BadInput : public script_test::ScriptTest {
protected:
    bool tracedStartingWith(const std::string& prefix) const {
        // rfind from position 0 matches only at the start of the line, so the message further
        // inside a line does not count.
        for (const auto& line : traceLines())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(BadInput, EachIsAScriptErrorThatHalts) {
    struct Case {
        std::string source;
        std::string message;  // the start of the trace line
    };
    // One letter for each byte that a message may have. The last case uses a byte 65 and all but
    // one of these letters, so the first NUL comes just after the limit.
    const std::string longText(kMessageTextBytes, 'a');
    // Jumps count from the end of their command. JMP is three bytes long, so JMP 1000 leads to
    // 1003 and JMP -4 to -1; IFW is nine, so 200 leads to 209.
    const Case cases[] = {
        {"", "script error: no command at 0"},
        {"WORK 1 = 1", "script error: no command at 7"},
        {".bytes 47", "script error"},
        {".bytes 255 0 0", "script error"},
        {".bytes 6 1 0 47", "script error: WORK at 0 runs past the end"},
        {"JMP 1000", "script error: jump target at 1003"},
        {"JMP -4", "script error: jump target at -1"},
        {"IFW 1 == 0 200", "script error: jump target at 209"},
        {"CALL 50", "script error: CALL target"},
        {"CMDENT 500", "script error: menu block at 503"},
        {"CMDENT m\nm: .bytes 13 0 0", "script error: menu block at 3 has 13 items"},
        {"CMDENT m\nm: .bytes 1 0", "script error: menu block at 3 runs past the end"},
        {"CMDENT m\nm: .bytes 1 0 0 1 0", "script error: item 0 of menu block at 3 runs past"},
        {"CMDENT m\nm: .bytes 1 0 0 1 0 0 0 65 65 65",
         "script error: item 0 of menu block at 3 has no NUL"},
        {"CMDENT m\nm: .bytes 1 0 0 1 0 0 0\n.text \"0123456789012345678901234567890X\"",
         "script error: item 0 of menu block at 3 has no NUL within 31 bytes"},
        {"CMDENT m\nm: .menu\n.item 1 9000 \"x\"",
         "script error: item 0 of menu block at 3 leads to"},
        {"CMDENT m\nMENU\nm: .menu\n.item 0 m \"x\"\n.item 0 m \"y\"",
         "script error: menu block at 4 offers no item"},
        {"CMDENA m 2 1\nm: .menu\n.item 1 m \"x\"", "script error: CMDENA names item 2"},
        {"CMDSCR m -1 m\nm: .menu\n.item 1 m \"x\"", "script error: CMDSCR names item -1"},
        {"CMDSCR m 0 700\nm: .menu\n.item 1 m \"x\"", "script error: item target"},
        {"MSG2 t\nt: .bytes 65 66", "script error: inline text at 3 has no NUL"},
        {"MSG2 t\nt: .bytes " + std::string("65 ") + "\n.text \"" + longText.substr(1) + "\"",
         "script error: inline text at 3 has no NUL within 8192 bytes"},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case keeps the halt and the trace of the case before out of the
        // counts below.
        SetUp();
        load(c.source);
        menuAnswers = {0};
        EXPECT_EQ(runUntilResult(20), -1) << c.source;
        EXPECT_TRUE(tracedStartingWith(c.message)) << c.source << "\nwanted: " << c.message;
        EXPECT_TRUE(interpreter().halted) << c.source;
        // Exactly one wait and one exit: the run goes on after the error, but a halted script must
        // not report it again.
        EXPECT_EQ(countTraced("mawaitm()"), 1) << c.source;
        EXPECT_EQ(countTraced("fatalExit(0)"), 1) << c.source;
        EXPECT_TRUE(core::runReport().fatal) << c.source;
        // A text that lacks its NUL must not be shown in part.
        EXPECT_EQ(messageText(), "") << c.source;
    }
}

TEST_F(BadInput, AJumpOutsideDoesNotMove) {
    load("WORK 1 = 1\nJMP 5000");
    step();
    step();
    // WORK takes seven bytes and JMP three, so the position stays at 10, just behind the refused
    // jump.
    EXPECT_EQ(interpreter().pc, 10);
}

TEST_F(BadInput, AScriptLongerThanTheBufferIsCut) {
    // The bytes are all harmless DUMMY commands, so the cut at the buffer size is the only thing
    // that can differ.
    std::vector<uint8_t> bytes(kScriptBufferSize + 100, op::DUMMY);
    loadBytes(bytes);
    step();
    EXPECT_EQ(interpreter().script.size(), size_t(kScriptBufferSize));
}

TEST_F(BadInput, AChoiceOfASlotThatIsNoItemIsAnError) {
    for (int slot : {1, 11, 12, 40}) {
        SetUp();
        // The menu holds a single item in slot 0, which makes slot 1 the first one that leads
        // nowhere.
        load("CMDENT m\nMENU\nm: .menu\n.item 1 e \"x\"\ne: EXIT 0");
        // Stops as soon as the list is open, so that its row can be changed before a choice is
        // taken.
        for (int i = 0; i < 5 && !msgwin::listWindow().active; ++i) step();
        ASSERT_TRUE(msgwin::listWindow().active) << slot;
        // A list window whose row leads to a slot the menu does not hold, clicked.
        msgwin::menuState().slotOf[0] = slot;
        msgwin::listWindow().highlighted = 0;
        core::shellState().clicked = 1;
        EXPECT_EQ(runUntilResult(20), -1) << slot;
        EXPECT_TRUE(tracedStartingWith("script error: menu choice")) << slot;
    }
}

TEST_F(BadInput, MenuChangesStayInsideTheBlock) {
    // CMDENA on a block at the very end of the script: the flag is written in place, and
    // the bytes around the block are untouched.
    load("CMDENA m 0 1\nEXIT 0\nm: .menu\n.item 0 m \"\"");
    // The copy is taken before the run because menu commands change the script itself.
    const auto before = buffer;
    EXPECT_EQ(runUntilResult(), 0);
    ASSERT_EQ(buffer.size(), before.size());
    auto expected = before;
    // The enable flag of item 0, written as 0 in the source and set to 1 by CMDENA.
    expected[13] = 1;
    EXPECT_EQ(buffer, expected);
}

}  // namespace
