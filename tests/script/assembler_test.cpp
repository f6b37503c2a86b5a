// The assembly language: bytes it produces, errors naming the line, and the round trip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "script/command_table.h"
#include "script/interpreter.h"
#include "script/script_assembler.h"

namespace {

using namespace core;
using namespace script;

// Checks the assembler against bytes worked out by hand, against its error messages, and against
// the disassembler. assembleOk turns assembly errors into test failures but still returns the
// bytes; tests that expect errors call assembleScript directly. expectRoundTrip starts from bytes,
// disassembles them and assembles the result again. The fixed cases come first, then seeded random
// bytes and random valid scripts from randomScene, and last the example in the documentation.
std::vector<uint8_t> assembleOk(std::string_view source) {
    const Assembly a = assembleScript(source);
    for (const auto& e : a.errors) ADD_FAILURE() << "line " << e.line << ": " << e.message;
    return a.bytes;
}

// Compares bytes and not source, because the disassembler makes up its own labels from positions.
// The assertion on errors comes first so that a source that fails to assemble is reported with its
// line instead of as a byte difference.
void expectRoundTrip(const std::vector<uint8_t>& bytes, const std::string& what) {
    const std::string source = disassembleScript(bytes);
    const Assembly again = assembleScript(source);
    ASSERT_TRUE(again.errors.empty())
        << what << ": line " << again.errors[0].line << ": " << again.errors[0].message << "\n"
        << source;
    EXPECT_EQ(again.bytes, bytes) << what << "\n" << source;
}

TEST(Assembler, BytesOfCommandsMenusAndTexts) {
    // IFW takes 1 + 4 * 2 = 9 bytes, WORK 1 + 3 * 2 = 7 and LOADSC 3, which puts the menu at 19.
    // Its header is 3 bytes and its item 2 + 2 + 3, so the parent menu starts at 29. That one is a
    // bare 3-byte header, and the text ends at 36.
    const auto bytes = assembleOk(R"(
    start:  IFW 36 >= -2 end      ; a comment
            WORK 5, %=, 0x10
            LOADSC 0x0C05
    menu:   .menu parent
            .item 1 start "ab"
    parent: .menu
    end:    .text "\x01\"\\"
    )");
    // Positions: IFW 0, WORK 9, LOADSC 16, menu 19 (its item 22, target field 24),
    // parent 29, end 32.
    EXPECT_EQ(bytes.size(), 36u);
    // Operands are 16 bits with the low byte first: the operator >= is stored as 59, and -2 as FE
    // FF.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<uint8_t>{op::IFW, 36, 0, 59, 0, 0xFE, 0xFF}));
    EXPECT_EQ(bytes[7] | bytes[8] << 8, 32 - 9);  // from the next command
    // The operator %= is stored as 52, and 0x0C05 as 05 0C. The commas in the source leave no
    // trace in the bytes.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 9, bytes.begin() + 19),
              (std::vector<uint8_t>{6, 5, 0, 52, 0, 16, 0, 42, 5, 0x0C}));
    EXPECT_EQ(bytes[19], 1);                                  // one item
    // Offsets in a menu block count from their own field, unlike those of commands, which count
    // from the next command. Here the field at 20 holds 9.
    EXPECT_EQ(int16_t(bytes[20] | bytes[21] << 8), 29 - 20);  // parent from its field's byte
    EXPECT_EQ(int16_t(bytes[24] | bytes[25] << 8), 0 - 24);   // item target from its field
    // The item text "ab" with its NUL, three zero bytes for a menu with no items and no parent,
    // then the text with its escapes resolved.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 26, bytes.end()),
              (std::vector<uint8_t>{'a', 'b', 0, 0, 0, 0, 1, '"', '\\', 0}));
}

TEST(Assembler, TextsAreConvertedToGbk) {
    const auto bytes = assembleOk(".text \"你好，ok\"");
    // Three characters of two bytes, two of one byte and the NUL make 9 bytes. The full-width
    // comma is text like the rest.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xC4, 0xE3, 0xBA, 0xC3, 0xA3, 0xAC, 'o', 'k', 0}));
}

TEST(Assembler, ErrorsNameTheLine) {
    struct Case {
        const char* source;
        int line;
        const char* message;
    };
    // Numbers may go up to 65535 but offsets stop at 32767, so 40000 fails after JMP though it
    // would pass as a plain number. The single = is an assignment, so IFW does not accept it as a
    // comparison. The long item text has 16 characters of two bytes, 32 in all, one more than fits
    // beside the NUL.
    const Case cases[] = {
        {"EXIT 0\nFOO 1", 2, "unknown command 'FOO'"},
        {"\n\nWORK 1 = ", 3, "WORK takes 3 operands, not 2"},
        {"JMP nowhere", 1, "label 'nowhere' is not defined"},
        {"a: EXIT 0\na: EXIT 1", 2, "label 'a' is already defined on line 1"},
        {"WORK 1 ** 2", 1, "'**' is not a number from -32768 to 65535"},
        {"EXIT 70000", 1, "'70000' is not a number from -32768 to 65535"},
        {"JMP 40000", 1, "'40000' is not a label or an offset from -32768 to 32767"},
        {"IFW 1 = 2 x\nx: EXIT 0", 1, "'=' is not a number from -32768 to 65535"},
        {".item 1 x \"a\"\nx: EXIT 0", 1,
         ".item outside a menu: put it after .menu or another .item"},
        {".menu\n.item 1 x \"一二三四五六七八九十一二三四五六\"\nx: EXIT 0", 2,
         "item text is 32 bytes in GBK (at most 31)"},
        {".text \"abc", 1, "text without its closing quote"},
        {".text \"a\\qb\"", 1, "unknown escape \\q in a text"},
        {".text \"a\\x00b\"", 1, "a text cannot hold \\x00"},
        {".text \"\xF0\x9F\x98\x80\"", 1,
         "'\xF0\x9F\x98\x80' (U+1F600) in a text has no GBK form"},
        {".bytes 1 256", 1, "'256' is not a byte from 0 to 255"},
        {"9x: EXIT 0", 1, "'9x' is not a label name"},
    };
    for (const auto& c : cases) {
        const Assembly a = assembleScript(c.source);
        ASSERT_FALSE(a.errors.empty()) << c.source;
        EXPECT_EQ(a.errors[0].line, c.line) << c.source;
        EXPECT_EQ(a.errors[0].message, c.message) << c.source;
        // One error is enough to withhold the bytes, so a caller cannot run half a script.
        EXPECT_TRUE(a.bytes.empty());
    }
}

TEST(Assembler, AMenuHoldsAtMostTwelveItems) {
    std::string source = ".menu\n";
    for (int i = 0; i < 13; ++i) source += ".item 1 x \"i\"\n";
    source += "x: EXIT 0\n";
    const Assembly a = assembleScript(source);
    ASSERT_FALSE(a.errors.empty());
    EXPECT_EQ(a.errors[0].line, 14);
    EXPECT_EQ(a.errors[0].message, "a menu has at most 12 items");
}

TEST(Assembler, StatementsKeepTheirPositionAndLine) {
    const Assembly a = assembleScript("; a comment\nstart: MSG 3\n\nCMDENT m\nMENU\n"
                                      "m: .menu\n  .item 1 x \"a\"\nx: MSG2 t\nt: .text \"b\"\n");
    ASSERT_TRUE(a.errors.empty());
    // Comment and blank lines count as lines but yield no statement. Positions add up the sizes:
    // the .menu at 7 has a 3-byte header, and its item at 10 takes 2 + 2 + 2 bytes, so MSG2 is at
    // 16. Menu parts and texts are statements that are not commands.
    const struct {
        int pos, line;
        bool command;
    } expected[] = {{0, 2, true}, {3, 4, true}, {6, 5, true}, {7, 6, false},
                    {10, 7, false}, {16, 8, true}, {19, 9, false}};
    ASSERT_EQ(a.statements.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(a.statements[i].pos, expected[i].pos) << i;
        EXPECT_EQ(a.statements[i].line, expected[i].line) << i;
        EXPECT_EQ(a.statements[i].command, expected[i].command) << i;
    }
    // The valid first line yields no statement either once another line has an error.
    EXPECT_TRUE(assembleScript("MSG 1\nJMP nowhere\n").statements.empty());
}

TEST(Assembler, AScriptOverTheBufferIsRefused) {
    std::string source;
    // 32768 / 16 + 1 = 2049 lines of 16 bytes give 32784, one line more than the buffer holds.
    for (int i = 0; i < kScriptBufferSize / 16 + 1; ++i)
        source += ".bytes 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n";
    const Assembly a = assembleScript(source);
    ASSERT_EQ(a.errors.size(), 1u);
    EXPECT_EQ(a.errors[0].message,
              "the script is 32784 bytes, more than the 32768 of the script buffer");
}

TEST(Assembler, DisassemblyNamesWhatItFinds) {
    const auto bytes = assembleOk(R"(
        CMDENT top
        MENU
    top: .menu
        .item 1 go "去"
    go: IFW 3 != 0 -2
        MSG2 hi
        EXIT 0
        .bytes 99
    hi: .text "早"
    )");
    const std::string source = disassembleScript(bytes);
    // Labels carry the position they stand for: CMDENT and MENU take 4 bytes, so the block is
    // menu4. Its header and one item of 2 + 2 + 3 bytes end at 14, hence L14.
    EXPECT_NE(
        source.find("    CMDENT menu4\n    MENU\nmenu4:\n    .menu\n    .item 1 L14 \"去\"\n"),
        std::string::npos)
        << source;
    // The next command is at 23, so -2 leads to 21, inside the IFW itself. No statement starts
    // there to carry a label, and the offset stays a number.
    EXPECT_NE(source.find("    IFW 3 != 0 -2\n"), std::string::npos) << source;
    EXPECT_NE(source.find("    .bytes 99\ntext30:\n    .text \"早\"\n"), std::string::npos)
        << source;
    expectRoundTrip(bytes, "scene");
}

TEST(Assembler, RoundTripOfAnyBytes) {
    // A fixed seed gives the same bytes on each run, so a failing case can be found again by its
    // number.
    std::mt19937 random(12345);
    for (int n = 0; n < 300; ++n) {
        std::vector<uint8_t> bytes(random() % 200);
        // Small values make many bytes decode as commands with nearby targets.
        for (auto& b : bytes) b = uint8_t(random() % 3 == 0 ? random() : random() % 48);
        expectRoundTrip(bytes, "random bytes #" + std::to_string(n));
    }
}

// A valid script: commands whose offsets land on commands, menu blocks with items and texts.
std::string randomScene(std::mt19937& random) {
    // At least one command, so that code() has a label to choose from. Menus and texts may be
    // missing.
    const int commands = 1 + int(random() % 40);
    const int menus = int(random() % 4), texts = int(random() % 3);
    auto pick = [&](int n) { return int(random() % n); };
    auto code = [&] { return "c" + std::to_string(pick(commands)); };
    std::string s;
    for (int i = 0; i < commands; ++i) {
        s += "c" + std::to_string(i) + ": ";
        const CommandInfo& info = *commandInfo(pick(kOpcodeCount));
        s += info.keyword;
        for (int k = 0; k < info.operandCount; ++k) {
            s += ' ';
            switch (info.kinds[k]) {
                case OperandKind::Code:
                    s += code();
                    break;
                case OperandKind::Block:
                    // With no menu to name, a plain offset of 0 keeps the line valid. Texts do the
                    // same below.
                    s += menus ? "m" + std::to_string(pick(menus)) : "0";
                    break;
                case OperandKind::Text:
                    s += texts ? "t" + std::to_string(pick(texts)) : "0";
                    break;
                case OperandKind::Compare:
                    // Half the time an operator, otherwise a raw number from 0 to 69, so that
                    // codes written as numbers also have to survive the round trip.
                    s += pick(2) ? "<=" : std::to_string(pick(70));
                    break;
                case OperandKind::Assign:
                    s += pick(2) ? "^=" : std::to_string(pick(70));
                    break;
                case OperandKind::Number:
                    // The cast comes before the subtraction so that the result is signed: -32768
                    // to 32767.
                    s += std::to_string(int(random() % 65536) - 32768);
                    break;
            }
        }
        s += '\n';
    }
    for (int m = 0; m < menus; ++m) {
        s += "m" + std::to_string(m) + ": .menu" +
             (pick(2) ? " m" + std::to_string(pick(menus)) : "") + "\n";
        // From 0 to 12 items, which keeps within the limit of a menu.
        for (int i = pick(13); i > 0; --i)
            s += ".item " + std::to_string(pick(3)) + " " + code() + " \"项" + std::to_string(i) +
                 "\"\n";
    }
    for (int t = 0; t < texts; ++t)
        s += "t" + std::to_string(t) + ": .text \"文字 \\\"" + std::to_string(t) + "\\\"\"\n";
    return s;
}

TEST(Assembler, RoundTripOfRandomValidScripts) {
    std::mt19937 random(777);
    for (int n = 0; n < 200; ++n) {
        const std::string source = randomScene(random);
        // assembleOk checks that the generated scene is valid before the round trip starts. The
        // source goes into the label so that a failure shows the script.
        expectRoundTrip(assembleOk(source), "scene #" + std::to_string(n) + "\n" + source);
    }
}

TEST(Assembler, TheDocumentedExampleSceneAssembles) {
    // Found from the path this source was compiled under, so the source tree has to be there when
    // the test runs.
    const auto root = std::filesystem::path(__FILE__).parent_path() / ".." / "..";
    std::ifstream in(root / "docs" / "script-language.md");
    ASSERT_TRUE(in) << root;
    const std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t heading = doc.find("## Example scene");
    ASSERT_NE(heading, std::string::npos);
    // The 4 skips the three backquotes and the line break. The opening fence must be bare: with a
    // language name after it, this search would pass over it.
    const size_t start = doc.find("```\n", heading) + 4;
    const size_t end = doc.find("```", start);
    const auto bytes = assembleOk(doc.substr(start, end - start));
    // Keeps an empty or cut-off extract from passing as an example that assembles.
    EXPECT_GT(bytes.size(), 100u);
    expectRoundTrip(bytes, "documented example");
}

}  // namespace
