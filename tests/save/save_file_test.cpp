// The save file: names, two-byte digits, the title, the layout, reading back and refusing.
#include "save/save_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/folders.h"
#include "core/scenario_state.h"
#include "msgwin/scene_record.h"
#include "platform/host/gbk_text.h"
#include "save/save_support.h"
#include "sound/sound.h"

namespace save_test {
namespace {

using Files = SaveTest;

// Checks the save code from its small text helpers up to whole files on disk: names and digits
// first, then the bytes of a written file, then loading, refusing and listing. The Files tests run
// in the SaveTest fixture, which gives each a fresh folder and game state. Most of them build
// bytes with saveFileBytes, put them in the folder with writeSave and hand the path or name to the
// reading functions. Building and loading share the same global save buffers and scenario, so
// state left by one step has to be cleared before the next step can prove anything.
TEST(SaveNames, SlotFileNamesAndTheSlotsTheyName) {
    EXPECT_EQ(save::slotFileName(7), "QTX00007");
    EXPECT_EQ(save::slotFileName(23), "QTX00023");
    // A slot name is QTX in upper or lower case and exactly five digits with a value of at most
    // 23. XQTX0000 has the right length of eight, so length alone does not decide.
    struct Case {
        const char* name;
        int slot;
    } cases[] = {{"QTX00007", 7},  {"qtx00012", 12},  {"QTX00023", 23}, {"QTX00024", -1},
                 {"QTX0007", -1},  {"QTX000071", -1}, {"QTX000a1", -1}, {"QTX00007.TMP", -1},
                 {"XQTX0000", -1}, {"QTY00001", -1}};
    for (const auto& c : cases) EXPECT_EQ(save::slotOfName(c.name), c.slot) << c.name;
}

TEST(SaveNames, NumtextWritesExactlyNTwoByteDigits) {
    // Each digit is the byte A2 and then AF plus the digit, so 5 gives A2 B4. The number is cut or
    // padded from the left: 12 in one digit keeps the 2, and 5 in two digits becomes 05. A
    // negative value is read as 16 bits without a sign.
    struct Case {
        int value, n;
        const char* bytes;
    } cases[] = {{5, 2, "\xA2\xAF\xA2\xB4"},
                 {12, 1, "\xA2\xB1"},
                 {12, 2, "\xA2\xB0\xA2\xB1"},
                 {-1, 5, "\xA2\xB5\xA2\xB4\xA2\xB4\xA2\xB2\xA2\xB4"},  // 65535
                 {0, 0, ""}};
    for (const auto& c : cases) {
        // The x in front shows that numtext appends to the text and keeps what was there.
        std::string text = "x";
        save::numtext(c.value, text, c.n);
        EXPECT_EQ(text, std::string("x") + c.bytes) << c.value << " " << c.n;
    }
}

TEST(SaveNames, CharacterNamesAreSixteenBytes) {
    // Two spaces, then two bytes for each character of the name, then spaces up to the fixed
    // width: here 2 + 8 + 6 = 16.
    EXPECT_EQ(save::characterName(2), "  " + gbk("志村麻美") + "      ");
    EXPECT_EQ(save::characterName(1), "  " + gbk("中本静") + "        ");
    EXPECT_EQ(save::characterName(9), "  " + gbk("石桥美佐子") + "    ");
    for (int c = 0; c < 12; ++c) EXPECT_EQ(save::characterName(c).size(), 16u) << c;
    EXPECT_TRUE(save::characterName(12).empty());
}

TEST_F(Files, TitleOfTheNinthOfMonthTwelveAtSevenOFive) {
    const std::string bytes = saveFileBytes(12, 9, 7, 5, 2);
    const std::string expected = "Lumenbrookvale\xA2\xB0\xA2\xB1" + gbk("月") + "\xA2\xAF\xA2\xB8" +
                                 gbk("日") + "  \xA2\xAF\xA2\xB6\xA1\x47\xA2\xAF\xA2\xB4" +
                                 std::string(save::characterName(2));
    // 14 bytes of game name, 24 of date and time, 16 of character name, and one for the closing
    // NUL.
    EXPECT_EQ(expected.size() + 1, 55u);
    // The title follows the four magic bytes. Reading it as a C string also checks that a NUL
    // stands right behind it.
    EXPECT_EQ(std::string(bytes.c_str() + 4), expected);
    EXPECT_EQ(platform::gameTextToUtf8(expected),
              "Lumenbrookvale１２月０９日  ０７：０５  志村麻美      ");
}

TEST_F(Files, LayoutOfAWrittenFile) {
    core::newGameReset();
    core::setWork(core::kWorkGuide, 3);
    core::setWork(core::kWorkMonth, 4);
    core::setWork(10, -2);
    core::setFlag(511, 1);
    msgwin::scenecheck(1, 5, 0);
    sound::soundState().musicFlag = 0;
    // The filler goes in before saveimage, so each body byte that saveimage leaves alone still
    // reads EE in the file.
    std::fill(save::saveBuffers().body.begin(), save::saveBuffers().body.end(), uint8_t(0xEE));
    save::saveimage();
    save::savetitle();
    ASSERT_EQ(save::savefile(save::slotPath(4), save::saveBuffers()), 0);
    const std::string f = readSave(4);
    // A header of 512 bytes and a body of 4096.
    ASSERT_EQ(f.size(), 4608u);
    EXPECT_EQ(f.substr(0, 4), std::string("SC\x13\x01"));
    EXPECT_EQ(f.substr(68, 28), std::string(28, '\0'));
    const auto& icon = save::guideIcon(3);
    EXPECT_EQ(f.substr(96, 32), std::string(icon.palette.begin(), icon.palette.end()));
    // The 32 palette bytes end at 128 and each frame takes 128 more, so frame 2 starts at 128 + 2
    // * 128 = 384 and ends with the header.
    EXPECT_EQ(f.substr(384, 128), std::string(icon.frames[2].begin(), icon.frames[2].end()));
    const std::string body = f.substr(512);
    EXPECT_EQ(body.substr(0, 2), std::string("\x04\x00", 2));                     // month
    EXPECT_EQ(body.substr(8, 2), std::string("\x03\x00", 2));                     // guide
    // Three switches of four bytes each, low byte first. Only the first is 0, as only the music
    // was turned off above.
    EXPECT_EQ(body.substr(12, 12), std::string("\0\0\0\0\1\0\0\0\1\0\0\0", 12));  // music off
    // Flags take one byte each from 24 on, so flag 511 is the last byte before the work words at
    // 536.
    EXPECT_EQ(body[24 + 511], 1);
    // Work words are 16 bits, low byte first: word 10 lies 20 bytes into them, and -2 is FE FF.
    EXPECT_EQ(body.substr(536 + 20, 2), "\xFE\xFF");                         // W10 = -2
    // The count of seen scenes in two bytes, then the three values given to scenecheck.
    EXPECT_EQ(body.substr(664, 5), std::string("\x01\x00\x01\x05\x00", 5));  // seen record
    // The seen record has room for 96 entries of three bytes behind its count: 664 + 2 + 288 =
    // 954.
    EXPECT_EQ(body.substr(954), std::string(4096 - 954, '\xEE')) << "the stale tail is written";
}

TEST_F(Files, IconsDifferByGuideAndFrame) {
    EXPECT_NE(save::guideIcon(0).palette, save::guideIcon(1).palette);
    EXPECT_NE(save::guideIcon(0).frames[0], save::guideIcon(0).frames[1]);
    EXPECT_NE(save::guideIcon(0).frames[0], save::guideIcon(0).frames[2]);
    // Only the low four bits of each byte are compared; they must stay within 0-10.
    for (uint8_t b : save::guideIcon(4).frames[0])
        EXPECT_LT(b & 15, 11) << "a palette index in use";
}

TEST_F(Files, AGuideOutsideTheTableGetsIconZeroAndNoName) {
    // Guide 9 has an entry in characterName, yet the title still goes without a name, because
    // guides are limited to 0-6. The title is then 54 - 16 = 38 bytes.
    const std::string bytes = saveFileBytes(8, 5, 9, 0, 9);
    const auto& icon = save::guideIcon(0);
    EXPECT_EQ(bytes.substr(96, 32), std::string(icon.palette.begin(), icon.palette.end()));
    EXPECT_EQ(std::string(bytes.c_str() + 4).size(), 38u) << "the title without a name";
    EXPECT_TRUE(traced("guide character 9 is outside 0-6"));
}

TEST_F(Files, ASavedGameLoadsBack) {
    writeSave(2, saveFileBytes(11, 3, 21, 45, 5));
    msgwin::scenecheck(1, 5, 0);
    // saveFileBytes left the very values that are checked below in the live scenario. Without this
    // reset the checks would pass even if nothing were loaded.
    core::newGameReset();
    msgwin::sceneclear();
    ASSERT_EQ(save::loadfile(save::slotPath(2), save::saveBuffers()), 0);
    // loadfile only fills the buffers; the scenario changes when loadimage runs.
    save::loadimage();
    EXPECT_EQ(core::getWork(core::kWorkMonth), 11);
    EXPECT_EQ(core::getWork(core::kWorkMinute), 45);
    EXPECT_EQ(core::getWork(core::kWorkGuide), 5);
    EXPECT_EQ(core::getFlag(7), 1);
}

TEST_F(Files, AFileThatIsNotAWholeSaveIsRefusedAndNothingChanges) {
    const std::string good = saveFileBytes(11, 3, 21, 45, 5);
    std::string badFlag = good, badCount = good, badMagic = good;
    // Flag 3 in the body, behind the 512-byte header. A flag byte may be 0 or 1.
    badFlag[512 + 24 + 3] = 2;
    // The low byte of the seen count, one above the 96 entries that fit.
    badCount[512 + 664] = 97;
    badMagic[0] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {{"short", good.substr(0, 4000)},
                 {"summary only", good.substr(0, 600)},
                 {"long", good + "x"},
                 {"flag 2", badFlag},
                 {"seen count 97", badCount},
                 {"magic", badMagic}};
    for (const auto& c : cases) {
        writeSave(1, c.bytes);
        // Cleared buffers make a partial read visible, since a good header would put an S in the
        // first byte.
        save::saveBuffers() = save::SaveBuffers{};
        EXPECT_EQ(save::loadfile(save::slotPath(1), save::saveBuffers()), 2) << c.what;
        EXPECT_EQ(save::saveBuffers().header[0], 0) << c.what << ": nothing taken into the buffers";
    }
    // Result 1 means that the file could not be opened, 2 that it was opened and refused.
    EXPECT_EQ(save::loadfile(save::slotPath(9), save::saveBuffers()), 1) << "no such file";
}

TEST_F(Files, ScanListsOnlyTheSlotsFilesSortedBySlot) {
    for (const char* name :
         {"QTX00012", "qtx00003", "QTX00024", "QTX0001", "QTX00007.TMP", "README", "QTX00099"})
        testing_support::writeFile(file(name), "x");
    // A folder with a valid slot name must not be listed either.
    std::filesystem::create_directories(file("QTX00005"));
    save::SaveList list;
    ASSERT_EQ(save::savescan(list), 2);
    // The order comes from the slot number: by plain byte order the upper-case name would come
    // first. Each name keeps the case it has on disk.
    EXPECT_EQ(list.names[0], "qtx00003");
    EXPECT_EQ(list.names[1], "QTX00012");
}

TEST_F(Files, ScanOfAMissingFolderFindsNothing) {
    core::folders().saveDir += "\\MISSING";
    save::SaveList list;
    EXPECT_EQ(save::savescan(list), 0);
}

TEST_F(Files, SummaryNeedsItsWholeTwentyFourBytes) {
    const std::string good = saveFileBytes(6, 1, 12, 0, 1);
    // The summary is the first 24 bytes of the body, so a file must reach 512 + 24 = 536 bytes;
    // 535 is one short.
    const std::string tooShort = " bytes long, too short to hold its summary (536 bytes)";
    struct Case {
        size_t length;
        std::string problem;
    } cases[] = {{4608, ""},
                 {768, ""},
                 {536, ""},
                 {535, "is 535" + tooShort},
                 {0, "is 0" + tooShort}};
    for (const auto& c : cases) {
        writeSave(0, good.substr(0, c.length));
        save::SummaryBytes summary{};
        EXPECT_EQ(save::savesummary("QTX00000", summary), c.problem) << c.length;
        if (c.problem.empty()) {
            EXPECT_EQ(save::readSummary(summary).month, 6);
        }
    }
    save::SummaryBytes summary{};
    EXPECT_EQ(save::savesummary("QTX00001", summary), "cannot be opened");
}

// The screens' listing over damaged slot files beside good ones: a file that holds its summary
// stays (loading it is what fails), one that does not is left out and named with its problem.
TEST_F(Files, TheScreensListingLeavesOutWhatHoldsNoSummary) {
    const std::string good = saveFileBytes(6, 1, 12, 0, 1);
    struct Case {
        std::string bytes;
        bool listed;
        std::string problem;
    } cases[] = {
        {good, true, ""},
        {good.substr(0, 4000), true, ""},
        {good.substr(0, 536), true, ""},
        {good.substr(0, 535), false, "is 535 bytes long, too short to hold its summary"},
        {std::string(100, '\xff'), false, "is 100 bytes long"},
        {"", false, "is 0 bytes long"},
    };
    for (const auto& c : cases) {
        // The file under test sits between two good ones with different months. When slot 5 is
        // dropped, slot 9 moves from index 2 to index 1, and its summary has to move with it.
        writeSave(2, good);
        writeSave(5, c.bytes);
        writeSave(9, saveFileBytes(7, 3, 8, 30, 2));
        save::SaveList list;
        const int count = save::scanReadable(list);
        // Only the first count entries of the list are filled for this scan.
        const std::vector<std::string> names(list.names.begin(), list.names.begin() + count);
        const std::vector<std::string> expected =
            c.listed ? std::vector<std::string>{"QTX00002", "QTX00005", "QTX00009"}
                     : std::vector<std::string>{"QTX00002", "QTX00009"};
        EXPECT_EQ(names, expected) << c.bytes.size();
        EXPECT_FALSE(list.folderLost);
        // Each name keeps its own summary.
        EXPECT_EQ(save::readSummary(list.summaries[size_t(count - 1)]).month, 7);
        EXPECT_EQ(save::readSummary(list.summaries[0]).month, 6);
        if (!c.listed) {
            EXPECT_TRUE(traced("QTX00005 " + c.problem)) << c.bytes.size();
        }
    }
}

TEST_F(Files, ASavePathTooLongForTheSystemCannotBeCreatedOrOpened) {
    // The folder alone has 253 characters, and the eight of the file name take the path past the
    // 260 that Windows allows.
    core::folders().saveDir = "Z:\\" + std::string(250, 'a');
    EXPECT_EQ(save::savefile(save::slotPath(0), save::saveBuffers()), 1);
    EXPECT_EQ(save::loadfile(save::slotPath(0), save::saveBuffers()), 1);
}

TEST_F(Files, DiskFreeAnswersForTheSaveDrive) {
    EXPECT_EQ(save::diskfree(), 0);
    // The fixture sets the drive to the one that holds the scratch folder; nothing is mapped to
    // Y:.
    core::folders().saveDrive = "Y:";
    EXPECT_EQ(save::diskfree(), -1) << "an unmapped drive";
}

}  // namespace
}  // namespace save_test
