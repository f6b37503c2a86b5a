// vmtool check: each mistake an author makes in a scene or its message text, with the exact
// FILE:LINE:COLUMN diagnostic and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_support.h"
#include "platform/host/gbk_text.h"
#include "resources/message_text.h"
#include "resources/text_lines.h"
#include "subcommand.h"

namespace {

// Repeats one three-byte character n times; 0 gives an empty string. Each counts as one column in
// a diagnostic but two in the window, so chinese(15) makes the item text of 30 columns and
// chinese(17) overflows a window line of 16 such characters.
std::string chinese(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xE4\xB8\xA4";
    return s;
}

using check_support::check;
using check_support::Outcome;
using check_support::runOver;

// Holds message 0 alone, so MSG 0 finds its text and MSG 5 draws a diagnostic.
const std::string kOneMessage = "@@ 0\nhi\n";

// JMP 5000 is reported as byte 5003, which is 5000 plus the 3 bytes of the command itself. In the
// nesting case the calls enter a, b, c, d and e, so the CALL at d is the fifth and exceeds the 4
// return places. A marker must follow an even count of one-byte characters: after two Chinese
// characters and one blank, @E(5) starts at column 4 and is out of step.
TEST(Check, EachMistakeIsNamedWhereItIs) {
    // 273 characters at 16 to a window line fill 17 lines and leave one over, which makes 18
    // lines, past the 16 that a page can hold.
    const std::string tooLong = chinese(17 * 16 + 1);
    // The header is plain ASCII and reads alike in both encodings, so the first bytes that give
    // GBK away are on the second line, and the diagnostic points to 2:1.
    const std::string gbkText =
        "@@ 0\n" + platform::utf8ToGbk("\xE4\xBD\xA0\xE5\xA5\xBD").value() + "\n";
    // The UTF-16 row gives its length of 12 explicitly, since a plain literal would be cut at its
    // first zero byte. That literal is split after a \0 because the digit 0 that follows would
    // otherwise be read as part of the octal escape.
    const struct {
        const char* mistake;
        // Columns count characters, not bytes: one Chinese character of three bytes followed by an
        // emoji puts the emoji at column 2.
        std::string script, messages;
        std::string expected;  // the one diagnostic
        // Follows the severity in expected: a line of 17 Chinese characters wraps and is a
        // warning, so 0, while a page of 18 lines is an error, so 1.
        int status;
    } cases[] = {
        {"MSG with a one-message block", "MSG 5\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: MSG 5: s.txt has no message 5", 1},
        {"flag outside the table", "FLAG 600 1\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: FLAG 600: there is no flag 600 (the game has 0 to 511)", 1},
        {"work word outside the table", "EXIT 0\nWORK 200 = 1\n", kOneMessage,
         "s.vms:2:1: error: WORK 200: there is no work word 200 (the game has 0 to 63)", 1},
        {"local flag outside the table", "LFLAG 20 1\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: LFLAG 20: there is no local flag 20 (the game has 0 to 15)", 1},
        {"background outside the table", "BG 60\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: BG 60: there is no background 60 (the game has 0 to 50; vmtool "
         "list bg shows them)",
         1},
        {"event picture outside the table", "ECG 300\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: ECG 300: there is no event picture 300 (the game has 0 to 196; "
         "vmtool list event shows them)",
         1},
        {"music row outside the table", "BGM 50\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: BGM 50: there is no music row 50 (rows 0 to 25, sounds 100 to 112, "
         "-1 for silence; vmtool list bgm)",
         1},
        {"effect outside the table", "EFFECT 0\nEXIT 0\n", kOneMessage,
         "s.vms:1:1: error: EFFECT 0: there is no effect 0 (1 to 26; vmtool list effect)", 1},
        {"jump outside the script", "JMP 5000\n", kOneMessage,
         "s.vms:1:1: error: JMP points at byte 5003, outside the script's 3 bytes, not at a "
         "command",
         1},
        {"no EXIT", "MSG 0\n", kOneMessage,
         "s.vms:1:1: error: the scene runs past the end of the script here: end it with EXIT, "
         "LOADSC, JMP or MENU",
         1},
        {"running into data", "MSG2 t\nt: .text \"hi\"\n", kOneMessage,
         "s.vms:1:1: error: the scene runs on into the data on line 2 here: put EXIT, JMP, RET "
         "or MENU before the data",
         1},
        {"RET without CALL", "MSG 0\nRET\n", kOneMessage,
         "s.vms:2:1: error: RET with no CALL to return to", 1},
        {"CALL five deep",
         "CALL a\nEXIT 0\na: CALL b\nRET\nb: CALL c\nRET\nc: CALL d\nRET\nd: CALL e\nRET\ne: RET\n",
         kOneMessage, "s.vms:9:1: error: CALL nests 5 deep here; the game keeps 4 return places",
         1},
        {"MENU without CMDENT", "MENU\n", kOneMessage,
         "s.vms:1:1: error: MENU with no CMDENT before it: there is no menu to show", 1},
        {"an empty menu", "CMDENT m\nMENU\nm: .menu\n", kOneMessage,
         "s.vms:3:1: error: a menu with no items: MENU would show an empty list", 1},
        {"CMDENT at code", "CMDENT x\nMENU\nx: EXIT 0\n", kOneMessage,
         "s.vms:1:1: error: CMDENT points at the command on line 3, not at a .menu block", 1},
        {"a jump into a menu block", "CMDENT m\nJMP m\nm: .menu\n.item 1 x \"a\"\nx: EXIT 0\n",
         kOneMessage, "s.vms:2:1: error: JMP points at the menu block on line 3, not at a command",
         1},
        {"header without its blank", "MSG 0\nEXIT 0\n", "@@ 0\nhi\n@@1\nworld\n",
         "s.txt:3:1: error: '@@1' looks like a mistyped '@@ N' header (write '@@ N' alone on "
         "its line, or start a text line with '\\')",
         1},
        {"header with a letter after the number", "MSG 0\nEXIT 0\n", "@@ 0\nhi\n@@ 2x\n",
         "s.txt:3:1: error: '@@ 2x' looks like a mistyped '@@ N' header (write '@@ N' alone "
         "on its line, or start a text line with '\\')",
         1},
        {"header with a note", "MSG 0\nEXIT 0\n", "@@ 0\nhi\n@@ 3 # note\n",
         "s.txt:3:1: error: '@@ 3 # note' looks like a mistyped '@@ N' header (write '@@ N' "
         "alone on its line, or start a text line with '\\')",
         1},
        {"a GBK-encoded text", "MSG 0\nEXIT 0\n", gbkText,
         "s.txt:2:1: error: the file is GBK text, not UTF-8; save it as UTF-8", 1},
        {"a UTF-16 text", "MSG 0\nEXIT 0\n",
         std::string("\xFF\xFE@\0@\0 \0"
                     "0\0\n\0",
                     12),
         "s.txt: error: the file is UTF-16 text; save it as UTF-8", 1},
        {"bytes that are not UTF-8", "MSG 0\nEXIT 0\n", "@@ 0\nab\xFF\n",
         "s.txt:2:3: error: byte 0xFF is not UTF-8; save the file as UTF-8", 1},
        {"an emoji in a message", "MSG 0\nEXIT 0\n", "@@ 0\n" + chinese(1) + "\xF0\x9F\x98\x80\n",
         "s.txt:2:2: error: message 0: '\xF0\x9F\x98\x80' (U+1F600) has no GBK form", 1},
        {"an emoji in a script text", "MSG2 t\nEXIT 0\nt: .text \"ab\xF0\x9F\x98\x80\"\n",
         kOneMessage, "s.vms:3:13: error: '\xF0\x9F\x98\x80' (U+1F600) in a text has no GBK form",
         1},
        {"a 15-character menu item",
         "CMDENT m\nMENU\nm: .menu\n.item 1 x \"" + chinese(15) + "\"\nx: EXIT 0\n", kOneMessage,
         "s.vms:4:1: warning: the item text is 30 columns wide, and the menu list shows 10 (five "
         "Chinese characters): the rest is cut off",
         0},
        {"a blank before a marker", "MSG 0\nEXIT 0\n",
         "@@ 0\n" + chinese(2) + " @E(5)" + chinese(2) + "\n",
         "s.txt:2:4: error: the marker @E(5) is never run: an odd number of one-byte characters "
         "(a blank, a Latin letter, a digit) before it on the page puts it off the window's "
         "two-byte steps, and it shows as text",
         1},
        {"an odd one-byte character on a line", "MSG 0\nEXIT 0\n", "@@ 0\n" + chinese(2) + "x\n",
         "s.txt:2:1: error: an odd number of one-byte characters (blanks, Latin letters, "
         "digits) on the line puts its end off the window's two-byte steps: the page's wait is "
         "lost and the rest of the text shows at once",
         1},
        {"an effect marker at a line's end", "MSG 0\nEXIT 0\n", "@@ 0\n" + chinese(2) + "@E(5)\n",
         "s.txt:2:3: warning: the marker @E(5) ends the line: the window goes on at once to an "
         "empty page, and the line is gone before it can be read; put the marker at the start "
         "of the line",
         0},
        {"a blank inside a marker", "MSG 0\nEXIT 0\n", "@@ 0\n@E( 5)" + chinese(2) + "\n",
         "s.txt:2:1: error: the marker @E( 5) has a blank or a non-ASCII character inside; the "
         "window stops reading there: the window runs nothing for it and waits for a click",
         1},
        {"a marker without its parenthesis", "MSG 0\nEXIT 0\n", "@@ 0\n" + chinese(2) + "@CLS\n",
         "s.txt:2:3: error: the marker @CLS has no closing ')': the window runs nothing for it "
         "and waits for a click",
         1},
        {"an unknown marker", "MSG 0\nEXIT 0\n", "@@ 0\n@Foo(1)" + chinese(2) + "\n",
         "s.txt:2:1: warning: the marker @Foo(1) is not one the window knows (Scroll, WaitPad, "
         "P, E, CLS, END, PAD) and does nothing",
         0},
        {"a voice group past L", "MSG 0\nEXIT 0\n", "@@ 0\n@P(Z,001)" + chinese(2) + "\n",
         "s.txt:2:1: error: the marker @P(Z,001): voice group 'Z' is not one of A to L (vmtool "
         "list voice)",
         1},
        {"a line wider than the window", "MSG 0\nEXIT 0\n", "@@ 0\n" + chinese(17) + "\n",
         "s.txt:2:1: warning: the text is wider than the message window's 32 columns (16 "
         "Chinese characters; markers and blanks take none) and wraps onto 2 lines: break it "
         "into pages",
         0},
        {"a page over 16 lines", "MSG 0\nEXIT 0\n", "@@ 0\n" + tooLong + "\n",
         "s.txt:2:1: error: the page takes 18 lines of the window, more than the 16 it can "
         "hold: break it into pages",
         1},
        {"an inline text with a blank before a marker", "MSG2 t\nEXIT 0\nt: .text \"a@E(5)\"\n",
         kOneMessage,
         "s.vms:3:1: error: the marker @E(5) is never run: an odd number of one-byte characters "
         "(a blank, a Latin letter, a digit) before it on the page puts it off the window's "
         "two-byte steps, and it shows as text",
         1},
    };
    for (const auto& c : cases) {
        const Outcome run = check(c.script, c.messages);
        // A list of one element also catches follow-on diagnostics: one mistake must not draw a
        // second line from another rule.
        EXPECT_EQ(run.lines, std::vector<std::string>{c.expected}) << c.mistake;
        EXPECT_EQ(run.status, c.status) << c.mistake;
    }
}

// The largest values pass where ones beyond them fail above: BG 50 against 60, ECG 196 against
// 300, FLAG 511 against 600. Four nested CALLs use all 4 return places, and the jump back to top
// must not count as deeper nesting. In the line-end cases MSG 1 finds its text just when the
// second header is recognised, so a CR alone has to end a line in the message text.
TEST(Check, WhatTheGamePlaysAsMeantPassesQuietly) {
    const struct {
        const char* name;
        // A leading backslash makes the rest of the line plain text, so \@@1 is not taken for a
        // mistyped header as @@1 is above.
        std::string script, messages;
    } cases[] = {
        {"CR line ends", "MSG 1\rEXIT 0\r", "@@ 0\rhi\r@@ 1\rok\r"},
        {"CR LF line ends and byte-order marks", "\xEF\xBB\xBFMSG 1\r\nEXIT 0\r\n",
         "\xEF\xBB\xBF@@ 0\r\nhi\r\n@@ 1\r\nok\r\n"},
        {"calls four deep, branches and loops",
         "top: CALL a\nIFF 3 1 top\nEXIT 0\na: CALL b\nRET\nb: CALL c\nRET\nc: CALL d\nRET\n"
         "d: IFW 2 > 3 d\nRET\n",
         kOneMessage},
        {"a menu with a parent, MENUC and an item shown later",
         "CMDENT top\nMENU\ntop: .menu\n.item 1 go \"" + chinese(4) +
             "\"\n.item 0 back \"b\"\n"
             "sub: .menu top\n.item 1 back \"c\"\ngo: CMDENT sub\nMENU\nback: CMDENA top 1 "
             "1\nMENUC\n"
             "EXIT 0\n",
         kOneMessage},
        {"pictures, music and effects the game has",
         "BG -1\nBG 50\nCG 102 0\nCG -1 0\nEVENT\nECG 196\nEVENTEND\nBGM -1\nBGM 25\nBGM 112\n"
         "EFFECT 26\nFLAG 511 1\nWORK 63 = 1\nLWORK 15 = 1\nEXIT 0\n",
         kOneMessage},
        {"markers as the window reads them", "MSG 0\nEXIT 0\n",
         "@@ 0\n@P(A,012)" + chinese(15) + "  @E(3)~\n\\@@1 is text\n@@@@" + chinese(1) + "\n"},
        {"a text line starting with a backslash", "MSG 0\nEXIT 0\n", "@@ 0\n\\@@ 2 as text\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = check(c.script, c.messages);
        // Warnings fail the case too; the status alone would miss them.
        EXPECT_EQ(run.lines, std::vector<std::string>{}) << c.name;
        EXPECT_EQ(run.status, 0) << c.name;
    }
}

// One run must report on every bad argument and not stop at the first. a.vms gives three lines,
// while a.txt, which is also checked on its own, gives none. d.vms has no d.txt beside it, so its
// MSG 0 is reported as a missing text and not as a missing message.
TEST(Check, SeveralFilesAndMistakesAtOnce) {
    const Outcome run = runOver(vmtool::runCheck,
                                {{"a.vms", "MSG 3\nFLAG 900 1\n"},
                                 {"a.txt", "@@ 0\nhi\n"},
                                 {"b.txt", "@@ 0\nok\n@@1\n"},
                                 {"c.bin", ""},
                                 {"d.vms", "MSG 0\nEXIT 0\n"},
                                 {"DAY05.txt", "12 25 A 0\n"}},
                                {"a.vms", "a.txt", "b.txt", "c.bin", "d.vms", "DAY05.txt"});
    // The order is checked as well: the schedule's line comes first though DAY05.txt is the last
    // argument, and the others follow the order of the arguments. The parentheses around the
    // vector keep the macro from splitting its braces at the commas.
    EXPECT_EQ(run.lines,
              (std::vector<std::string>{
                  "DAY05.txt:1:1: error: hour '25' is not an hour 0-23 or a range like 8-11",
                  "a.vms:1:1: error: MSG 3: a.txt has no message 3",
                  "a.vms:2:1: error: FLAG 900: there is no flag 900 (the game has 0 to 511)",
                  "a.vms:2:1: error: the scene runs past the end of the script here: "
                  "end it with EXIT, LOADSC, JMP or MENU",
                  "b.txt:3:1: error: '@@1' looks like a mistyped '@@ N' header (write "
                  "'@@ N' alone on its line, or start a text line with '\\')",
                  "c.bin: error: is neither a scene script (.vms), a message text "
                  "(.txt) nor a scenario folder",
                  "d.vms:1:1: error: MSG 0: there is no message text d.txt beside the "
                  "script",
              }));
    // Seven lines and still 1: the status tells that there was an error, not how many.
    EXPECT_EQ(run.status, 1);
}

// Each subcommand gets input of the wrong kind and must answer with a single line and status 1.
// The GBK source is refused at 3:11, because the label, the directive and the opening quote take
// the ten characters before the first GBK byte.
TEST(Check, OtherSubcommandsRefuseWhatTheyCannotUse) {
    std::vector<uint8_t> block;
    resources::SourceProblem problem;
    // The block for the disassembly case comes from the builder itself. ASSERT ends the test at
    // once if building fails, since that case would otherwise run on an unusable block, and the
    // problem's text gives the reason.
    ASSERT_TRUE(resources::buildMessageBlock("@@ 0\nx\n", block, problem)) << problem.text();
    // The message block becomes a string through an iterator range, so zero bytes in it survive;
    // the UTF-16 schedule gives its length of 4 for the same reason.
    const struct {
        const char* name;
        // Has the type that runOver takes, so one loop can drive all four subcommands.
        int (*command)(const vmtool::Args&);
        // The same type as check_support::Files. It may be empty: pack create gets no files and is
        // refused for its arguments.
        std::vector<std::pair<std::string, std::string>> files;
        // The first word selects the action and reaches the command unchanged, while a name such
        // as s.MSG becomes a path in the scratch folder.
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {"disassembling a message block",
         vmtool::runScript,
         {{"s.MSG", std::string(block.begin(), block.end())}},
         {"disasm", "s.MSG"},
         "s.MSG: error: is a message block, not a script (vmtool msg dump reads it)"},
        {"creating a pack of no files",
         vmtool::runPack,
         {},
         {"create", "x.DAT"},
         "vmtool: pack create: expected OUT.DAT and at least one FILE"},
        {"assembling a GBK source",
         vmtool::runScript,
         {{"s.vms",
           "MSG2 t\nEXIT 0\nt: .text \"" + platform::utf8ToGbk(chinese(1)).value() + "\"\n"}},
         {"asm", "s.vms", "s.SCR"},
         "s.vms:3:11: error: the file is GBK text, not UTF-8; save it as UTF-8"},
        {"building a UTF-16 schedule",
         vmtool::runSchedule,
         {{"d.txt", std::string("\xFE\xFF\0"
                                "1",
                                4)}},
         {"build", "d.txt", "d.SCH"},
         "d.txt: error: the file is UTF-16 text; save it as UTF-8"},
        {"building a message text with a mistyped header",
         vmtool::runMsg,
         {{"m.txt", "@@ 0\na\n@@ 1 # b\n"}},
         {"build", "m.txt", "m.MSG"},
         "m.txt:3:1: error: '@@ 1 # b' looks like a mistyped '@@ N' header (write '@@ N' alone "
         "on its line, or start a text line with '\\')"},
    };
    for (const auto& c : cases) {
        // runOver takes the arguments by value and rewrites its own copy, so the table can stay
        // const.
        const Outcome run = runOver(c.command, c.files, c.args);
        // Every row here is an error, so the status is fixed instead of being a field of the
        // table.
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_EQ(run.lines, std::vector<std::string>{c.expected}) << c.name;
    }
}

}  // namespace
