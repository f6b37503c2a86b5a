// Laying message texts out: page ends, the 32-column wrap, the speaker indent, blanks,
// markers, and texts beyond the buffers.
#include <gtest/gtest.h>

#include <string>

#include "msgwin/message_fixture.h"
#include "msgwin/message_window.h"

namespace {

using msgtest::chars;
using msgtest::gbk;

// Checks the layout that msgshow makes of a raw GBK text, read back before a frame is run. A page
// closes with kEnd unless a final tilde drops it, and two line feeds part the lines inside a page.
// One table pairs inputs with exact outputs; chars(n) is 2n bytes long, so 16 characters fill the
// 32 columns. Separate tests cover the speaker-bracket codes and a text too long for the buffer.
const std::string kEnd = "@WaitPad()@CLS()";
const std::string kBracket = "\xA1\x75";  // one of the four speaker-bracket codes
// The GBK code of this character is not among the four speaker codes, so it is expected to bring
// neither fill blanks nor an indent.
const std::string kCornerBracket = gbk("「");

class MessageLayoutTest : public msgtest::MessageWindowTest {};

struct LayoutCase {
    const char* what;
    std::string text;
    std::string expected;
};

TEST_F(MessageLayoutTest, LaysTextsOut) {
    // Three characters end at column 6, so two blanks move the bracket to column 8. The bracket
    // takes columns 8 and 9, which gives later lines of that page an indent of ten. After four
    // characters and the bracket, 22 columns are left: 11 of the 20 characters fit, and the rest
    // start at byte 22.
    const std::string blanks2(2, ' '), blanks10(10, ' ');
    const LayoutCase cases[] = {
        {"each line feed ends a page", "A\nB", "A" + kEnd + "B" + kEnd},
        {"leading and repeated line feeds make no empty pages",
         "\n\n" + chars(1) + "\n\n\n" + chars(2), chars(1) + kEnd + chars(2) + kEnd},
        {"sixteen characters fill one line", chars(16), chars(16) + kEnd},
        {"the seventeenth starts the next line", chars(17),
         chars(16) + "\n\n" + chars(17).substr(32) + kEnd},
        {"a character starting in column 31 still fits", "a" + chars(16), "a" + chars(16) + kEnd},
        {"a blank takes no column", chars(8) + " " + chars(8), chars(8) + " " + chars(8) + kEnd},
        {"a name of four characters puts the bracket in column 8",
         chars(4) + kBracket + chars(20),
         chars(4) + kBracket + chars(11) + "\n\n" + blanks10 + chars(20).substr(22) + kEnd},
        {"a shorter name is filled with blanks", chars(3) + kBracket + chars(1),
         chars(3) + blanks2 + kBracket + chars(1) + kEnd},
        {"after five characters the bracket changes nothing", chars(5) + kBracket + chars(12),
         chars(5) + kBracket + chars(10) + "\n\n" + chars(12).substr(20) + kEnd},
        {"the GBK corner bracket is no speaker bracket", chars(3) + kCornerBracket + chars(1),
         chars(3) + kCornerBracket + chars(1) + kEnd},
        {"the indent ends with its page",
         chars(2) + kBracket + "\n" + chars(17),
         chars(2) + "    " + kBracket + kEnd + chars(16) + "\n\n" + chars(17).substr(32) + kEnd},
        {"a tilde drops only the final wait", chars(1) + "\n" + chars(2) + "~",
         chars(1) + kEnd + chars(2)},
        {"markers take no column and pass unchanged", chars(15) + "@E(12)" + chars(2),
         chars(15) + "@E(12)" + chars(1) + "\n\n" + chars(2).substr(2) + kEnd},
        {"a doubled at sign is one character", "@@" + chars(1), "@" + chars(1) + kEnd},
        {"an empty text stays empty", "", ""},
        {"a marker without its bracket is left out", chars(1) + "@P(A,1", chars(1) + kEnd},
        {"a lone lead byte at the end is left out", chars(1) + "\xB0", chars(1) + kEnd},
    };
    for (const auto& c : cases) {
        msgwin::msgshow(c.text.c_str());
        EXPECT_EQ(layout(), c.expected) << c.what;
    }
}

TEST_F(MessageLayoutTest, SpeakerBracketsAreTheFourCodes) {
    // One character fills columns 0 and 1, so six blanks bring each code to column 8.
    for (const char* code : {"\x81\x75", "\x81\x77", "\xA1\x75", "\xA1\x79"}) {
        msgwin::msgshow((chars(1) + code).c_str());
        EXPECT_EQ(layout(), chars(1) + std::string(6, ' ') + code + kEnd);
    }
}

TEST_F(MessageLayoutTest, ALaidOutTextOverTheBufferIsCutAndStillEndsWithItsWait) {
    // 4,000 characters on one page: 8,000 bytes of text plus a line break every 16.
    show(chars(4000));
    // The full layout would need 8,000 bytes of text, 249 breaks of two bytes and the 16 bytes of
    // kEnd, 8,514 in all. The cut therefore has to fall in the text, early enough to leave room
    // for kEnd.
    const std::string out = layout();
    EXPECT_LT(out.size(), size_t{msgwin::kTextBufferSize});
    EXPECT_EQ(out.substr(out.size() - kEnd.size()), kEnd);
    // The first at sign is the one that opens kEnd, so no other marker, whole or partial, stands
    // before it.
    EXPECT_EQ(out.find('@'), out.size() - kEnd.size());
    bool traced = false;
    for (const auto& l : takeTrace()) traced |= l.find("over 8192 bytes") != std::string::npos;
    EXPECT_TRUE(traced);
}

}  // namespace
