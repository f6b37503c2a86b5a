// The text forms of message blocks and day schedules: building, dumping, and the errors
// that name the offending line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/message_text.h"
#include "resources/msgblock.h"
#include "resources/schedule.h"
#include "resources/text_lines.h"
#include "schedule_source.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The built bytes, or nothing with problem filled.
template <auto Build>
Bytes build(const std::string& source, std::string* problem) {
    Bytes out;
    resources::SourceProblem p;
    // A refused source comes back as an empty vector, which the tests take as the sign of failure.
    // A message source without a single message still builds to some bytes, so the two cannot be
    // confused.
    if (!Build(source, out, p)) {
        if (problem) *problem = p.text();
        return {};
    }
    return out;
}
Bytes buildMsg(const std::string& source, std::string* problem = nullptr) {
    return build<resources::buildMessageBlock>(source, problem);
}
Bytes buildSch(const std::string& source, std::string* problem = nullptr) {
    return build<vmtool::buildSchedule>(source, problem);
}

// Reads the block back number by number. A text that messageText refuses becomes "<bad>", so the
// list keeps its length and a failed comparison shows which number is wrong.
std::vector<std::string> texts(const Bytes& block) {
    std::vector<std::string> result;
    for (size_t n = 0; n < resources::messageCount(block); ++n) {
        const char* problem = nullptr;
        const auto t = resources::messageText(block, int(n), problem);
        result.push_back(t ? std::string(*t) : std::string("<bad>"));
    }
    return result;
}

using Texts = std::vector<std::string>;

TEST(MsgSource, BuildsTheTextsByNumberInGbk) {
    // Lines of one message are joined, not ended, by line feeds: one empty line gives "", two give
    // "\n". An escape needs two hex digits, so \x4 stays as written. The expected literal is split
    // before B because C++ would otherwise read that B as a further digit of \x75.
    const struct {
        const char* name;
        const char* source;
        Texts expected;
    } cases[] = {
        {"one line", "@@ 0\nhello\n", {"hello"}},
        {"lines join with line feeds", "@@ 0\none\ntwo\n", {"one\ntwo"}},
        {"no final line feed", "@@ 0\nx", {"x"}},
        {"an empty line is an empty text", "@@ 0\n\n@@ 1\nb\n", {"", "b"}},
        {"a header right after a header", "@@ 0\n@@ 1\nb\n", {"", "b"}},
        {"two empty lines are one line feed", "@@ 0\n\n\n", {"\n"}},
        {"comments and blanks before the first", "# note\n\n@@ 0\nx\n", {"x"}},
        {"a hash inside a text is text", "@@ 0\n# not a comment\n", {"# not a comment"}},
        {"gaps are empty texts", "@@ 2\nc\n@@ 0\na\n", {"a", "", "c"}},
        {"CR before line feeds dropped", "@@ 0\r\na\r\nb\r\n", {"a\nb"}},
        {"backslash escapes a header", "@@ 0\n\\@@ 5\n\\\\x\n", {"@@ 5\n\\x"}},
        {"\\xHH is a byte as written", "@@ 0\nA\\xA1\\x75B\\x4\n\\x41\n", {"A\xA1\x75" "B\\x4\nA"}},
        {"a header's mark before a word is text", "@@ 0\n@@ apples 5\n", {"@@ apples 5"}},
        {"UTF-8 becomes GBK", "@@ 0\n\xE4\xBD\xA0\xE5\xA5\xBD\n", {"\xC4\xE3\xBA\xC3"}},
        {"nothing at all", "", {}},
    };
    for (const auto& c : cases) {
        std::string problem;
        const Bytes block = buildMsg(c.source, &problem);
        // An empty block means the build failed, so the test stops here with the problem instead
        // of comparing texts.
        ASSERT_FALSE(block.empty()) << c.name << ": " << problem;
        EXPECT_EQ(texts(block), c.expected) << c.name;
    }
}

TEST(MsgSource, LaysTheBlockOutForGetmsg) {
    const Bytes block = buildMsg("@@ 0\nab\n@@ 1\nab\n@@ 2\n\n");
    // The tag is padded to 16 bytes, then come three little-endian 16-bit offsets, so texts start
    // at 16 + 3 * 2 = 22. Messages 0 and 1 are equal and share offset 22. "ab" with its NUL takes
    // 3 bytes, which puts the empty message 2 at 25, where only its NUL stands.
    const Bytes expected = {'m', 's', 'g', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            22,  0,   22,  0, 25, 0, 'a', 'b', 0, 0};
    EXPECT_EQ(block, expected);
}

TEST(MsgSource, NamesTheLineOfEachError) {
    const struct {
        const char* name;
        // A std::string, since the NUL case needs its length of 9 given; a plain C string would
        // end at the NUL.
        std::string source;
        const char* problem;
    } cases[] = {
        {"text before the first header", "hello\n@@ 0\nx\n",
         "line 1: text before the first '@@ N' line"},
        {"repeated number", "@@ 0\na\n@@ 0\nb\n", "line 3: message 0 was already given at line 1"},
        {"number too large", "@@ 32768\na\n", "line 1: message number 32768 is above 32767"},
        {"no GBK form", "@@ 0\nok\n@@ 1\n\xF0\x9F\x98\x80\n", "line 4: message 1: '\xF0\x9F\x98\x80' (U+1F600) has no GBK form"},
        {"invalid UTF-8", "@@ 0\n\xFF\n", "line 2: message 0: byte 0xFF has no GBK form"},
        {"NUL byte", std::string("@@ 0\na\0b\n", 9), "line 2: message 0: contains a NUL byte"},
        {"too large for the message buffer", "@@ 0\n" + std::string(32760, 'x') + "\n",
         "line 1: the block would be 32779 bytes or more, larger than the game's 32768-byte"},
        {"passes the limit with a later message",
         "@@ 0\n" + std::string(30000, 'x') + "\n@@ 1\nshort\n@@ 2\n" + std::string(3000, 'y') + "\n",
         "line 5: the block would be"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_TRUE(buildMsg(c.source, &problem).empty()) << c.name;
        // The expected problem may be just a part of the message, so cases can leave out the
        // wording that follows.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(MsgSource, DumpBuildsBackToTheSameBlock) {
    // Sources that are easy to lose in a dump: unused numbers 2 and 3, trailing empty lines, a
    // text that looks like a header, and raw bytes next to converted ones. In the third, \x5Cx41
    // is a backslash followed by the letters x41, and must not come back as the single byte A.
    const char* sources[] = {
        "@@ 0\n\xE4\xBD\xA0\n\n@@ 1\n\\@@ 3\n\\\\\n@@ 4\n\n\n\n",
        "@@ 0\n@PCM(A,1)\xE3\x80\x8C\xE5\xA5\xBD\xE3\x80\x8D~\n",
        "@@ 0\n\\xA1\\x75\xE4\xBD\xA0\\x81\\x75 \\x5Cx41\n\\x5C\n",
        "",
    };
    for (const char* s : sources) {
        const Bytes block = buildMsg(s);
        std::string dumped, problem;
        ASSERT_TRUE(resources::dumpMessageBlock(block, dumped, problem)) << problem;
        // The blocks are compared, not the sources, because one text can be spelled in several
        // ways, such as \x41 and A.
        EXPECT_EQ(buildMsg(dumped), block) << dumped;
    }
}

TEST(MsgSource, DumpRefusesUnreadableBlocks) {
    // Offset 18 is the first byte after the 16-byte header and a table of one entry. The second
    // block ends right after 'a', so the text runs out without a NUL. In the third, 0x81 opens a
    // two-byte GBK character that 0x20 cannot complete.
    const struct {
        const char* name;
        Bytes block;
        const char* problem;
    } cases[] = {
        {"no tag", Bytes{'x', 's', 'g'}, "no msg tag"},
        {"text without NUL", Bytes{'m', 's', 'g', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0,
                                   'a'},
         "message 0: text has no NUL inside the block"},
        {"text not GBK", Bytes{'m', 's', 'g', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 18, 0,
                               0x81, 0x20, 0},
         "message 0: the text is not GBK"},
    };
    for (const auto& c : cases) {
        std::string dumped, problem;
        EXPECT_FALSE(resources::dumpMessageBlock(c.block, dumped, problem)) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
    }
}

// ---- schedules ----

TEST(ScheduleSource, BuildsSlotWordsByPlaceAndHour) {
    const Bytes s = buildSch("# day five\n15 8-10 C 14\n15 12 default -2\n3 0 A 0\n"
                             "49 5 30 255\n0 6 M 7\n2 7 default\n");
    // 50 places, each a row of 24 two-byte words: 50 * 48 = 2400.
    ASSERT_EQ(s.size(), 2400u);
    const struct {
        int place, hour;
        // The scene's letter or number is the high byte and the number after it the low byte: C 14
        // is 2 and 14, so 0x020E, and 30 255 is 0x1EFF. A plain default is -1, the same word as an
        // hour no line mentions, such as place 15 at 11.
        int16_t word;
    } cases[] = {
        {15, 8, 0x020E},  {15, 10, 0x020E}, {15, 11, -1}, {15, 12, -2},   {3, 0, 0x0000},
        {49, 5, 0x1EFF},  {0, 6, 0x0C07},   {2, 7, -1},   {0, 7, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resources::scheduleSlot(s, c.place, c.hour), c.word) << c.place << "/" << c.hour;
    // Hour 6 is slot 0, the first word of its row.
    EXPECT_EQ(s[0], 0x07);
    // Words are stored low byte first, so 0x0C07 for M 7 lies as 07 0C.
    EXPECT_EQ(s[1], 0x0C);
    EXPECT_EQ(buildSch("places 3\n2 0 B 1\n").size(), 144u);
}

TEST(ScheduleSource, NamesTheLineOfEachError) {
    // The limit of 170 places follows from the 8192-byte buffer: 170 rows take 8160 bytes, 171
    // would take 8208. Repeats are found per hour, so 8-9 and a later 9 clash, and blank lines
    // count towards the line number.
    const struct {
        const char* source;
        const char* problem;
    } cases[] = {
        {"15 8\n", "line 1: expected 'PLACE HOUR SCENE'"},
        {"x 8 A 1\n", "line 1: place 'x' is not a number from 0 to 169"},
        {"1 24 A 1\n", "line 1: hour '24' is not an hour 0-23"},
        {"1 9-8 A 1\n", "line 1: hour '9-8'"},
        {"1 8 A 256\n", "line 1: scene must be"},
        {"1 8 a 1\n", "line 1: scene must be"},
        {"1 8 default 5\n", "line 1: scene must be"},
        {"1 8-9 A 1\n\n1 9 B 2\n", "line 3: place 1 at hour 9 was already given at line 1"},
        {"places 171\n", "line 1: expected 'places N' with N from 1 to 170"},
        {"places 10\n12 8 A 1\n", "line 2: place 12 is beyond the 10 places"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_TRUE(buildSch(c.source, &problem).empty()) << c.source;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.source << ": " << problem;
    }
}

TEST(ScheduleSource, DumpBuildsBackToTheSameBytes) {
    const Bytes s = buildSch("15 8-10 C 14\n15 11 C 15\n15 12 default -2\n3 0-23 A 0\n"
                             "49 5 30 255\n");
    std::string dumped, problem;
    ASSERT_TRUE(vmtool::dumpSchedule(s, dumped, problem)) << problem;
    // Neighbouring hours with the same word are written as one range. Hour 11 differs only in its
    // low byte and so gets its own line, and -2 must be spelled out because a bare default would
    // build to -1.
    EXPECT_NE(dumped.find("15 8-10 C 14\n15 11 C 15\n15 12 default -2\n"), std::string::npos)
        << dumped;
    // The row is stored from hour 6 on, yet the dump goes by the clock, so a full day is one range
    // from 0 to 23.
    EXPECT_NE(dumped.find("3 0-23 A 0\n"), std::string::npos) << dumped;
    EXPECT_EQ(buildSch(dumped), s);
}

TEST(ScheduleSource, DumpRefusesSizesTheGameCannotRead) {
    // Zero is refused although it divides by 48, 2401 is one byte more than 50 rows, and 171 rows
    // are the first whole number of rows past the buffer.
    const struct {
        size_t size;
        const char* problem;
    } cases[] = {
        {0, "0 bytes is not a whole number of 48-byte rows"},
        {2401, "2401 bytes is not a whole number of 48-byte rows"},
        {48 * 171, "8208 bytes, larger than the game's 8192-byte schedule buffer"},
    };
    for (const auto& c : cases) {
        std::string dumped, problem;
        // Filling with 0xFF makes each whole word -1, an ordinary slot value, which leaves the
        // size as the reason for the refusal.
        EXPECT_FALSE(vmtool::dumpSchedule(Bytes(c.size, 0xFF), dumped, problem)) << c.size;
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
