// The install dialog's OK button: every check in its order, the folders it makes, and what
// a failure leaves behind.
#include "setup/install_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "setup/texts.h"
#include "setup_fixture.h"

namespace {

namespace fs = std::filesystem;
using setup::DialogResult;
using setup::Icon;
namespace texts = setup::texts;

// Feeds folder texts to checkInstallFolder and compares what comes back: the DialogResult, the
// messages kept by the recording prompter, and the folders found on the scratch drives. Text the
// user can correct gives Stay, too little space or a folder that cannot be made gives Cancel, and
// Ok leaves the folder with its SaveData and the text in state().instFile. Paths go in with a
// drive letter and backslashes but are looked up afterwards as host paths. The last test asks for
// the proposed folder instead, under several drive tables.
class InstallChecksTest : public setup_testing::SetupTest {
protected:
    // Host path of something on C:, written with forward slashes: c("A/B") is where "C:\\A\\B"
    // ends up.
    std::string c(const std::string& relative) const { return home.driveC() + "/" + relative; }
};

// One row of a table-driven test. The icon is not part of it, because the rows of one table share
// the same icon.
struct Case {
    const char* text;
    DialogResult result;
    const char* message;  // null: no message
    const char* title;
};

TEST_F(InstallChecksTest, EachCheckGivesItsMessageAndMakesNothing) {
    // The rows follow a text from left to right. "C" and "CX\\Games" lack a colon in second place,
    // "1:" has the colon but no letter, "Q:" is a letter that the fixture's drive table does not
    // list, and "C:Games" lacks the backslash after the colon. The rows after that have a good
    // drive and fail on a character in the folder part; "C:\\Games:2" shows that a colon is
    // refused there although the drive needs one.
    const Case cases[] = {
        {"", DialogResult::Stay, texts::kNoDriveName, texts::kWarningTitle},
        {"C", DialogResult::Stay, texts::kNoDriveName, texts::kWarningTitle},
        {"C:", DialogResult::Stay, texts::kNotFromRoot, texts::kWarningTitle},
        {"CX\\Games", DialogResult::Stay, texts::kNoDriveName, texts::kWarningTitle},
        {"1:\\Games", DialogResult::Stay, texts::kBadDrive, texts::kWarningTitle},
        {"Q:\\Games", DialogResult::Stay, texts::kDriveUnusable, texts::kWarningTitle},
        {"C:Games", DialogResult::Stay, texts::kNotFromRoot, texts::kWarningTitle},
        {"C:\\My.Games", DialogResult::Stay, texts::kIllegalCharacter, texts::kInstallTitle},
        {"C:\\Games:2", DialogResult::Stay, texts::kIllegalCharacter, texts::kInstallTitle},
        {"C:\\A\\B|C", DialogResult::Stay, texts::kIllegalCharacter, texts::kInstallTitle},
        {"C:\\\"Games\"", DialogResult::Stay, texts::kIllegalCharacter, texts::kInstallTitle},
        {"C:\\Games\xF0\x9F\x98\x80", DialogResult::Stay, texts::kIllegalCharacter,
         texts::kInstallTitle},  // no GBK spelling
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // The prompter keeps adding to its list, so without this the count of one below would fail
        // from the second row on.
        prompter.shown.clear();
        EXPECT_EQ(setup::checkInstallFolder(k.text, prompter), k.result);
        // ASSERT rather than EXPECT: it leaves the test before shown[0] is read from an empty
        // list.
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, k.message);
        EXPECT_EQ(prompter.shown[0].title, k.title);
        EXPECT_EQ(prompter.shown[0].icon, Icon::Exclamation);
    }
    // Names taken from the refused rows: a check that made folders before it had finished would
    // leave one of these.
    EXPECT_FALSE(fs::exists(c("Games")));
    EXPECT_FALSE(fs::exists(c("My.Games")));
    EXPECT_TRUE(setup::state().instFile.empty());
}

TEST_F(InstallChecksTest, TooLongATextIsRefusedBeforeAnyCheck) {
    // 3 + 223 = 226 characters, one more than is accepted. Nothing else is wrong with the text, so
    // the refusal can come from its length alone.
    const std::string text = "C:\\" + std::string(223, 'a');
    EXPECT_EQ(setup::checkInstallFolder(text, prompter), DialogResult::Stay);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, texts::kTooLong);
    // The first 225 characters, "C:\\" and 222 letters, pass and the folder is made, which fixes
    // the limit at 225 inclusive.
    EXPECT_EQ(setup::checkInstallFolder(text.substr(0, 225), prompter), DialogResult::Ok);
}

TEST_F(InstallChecksTest, MakesEveryParentTheFolderAndItsSaveData) {
    ASSERT_EQ(setup::checkInstallFolder("C:\\A\\B\\C", prompter), DialogResult::Ok);
    EXPECT_TRUE(prompter.shown.empty());
    // The deepest folder can be there only if A, A/B and A/B/C were made on the way.
    EXPECT_TRUE(fs::is_directory(c("A/B/C/SaveData")));
    // The record holds the folder as typed, without the SaveData added below it.
    EXPECT_EQ(setup::state().instFile, "C:\\A\\B\\C");
}

TEST_F(InstallChecksTest, BracketsAndParenthesesAreAcceptedInTheInstallFolder) {
    // The last name has closing signs without opening ones, so the signs are accepted singly and
    // need not pair up.
    const char* folders[] = {"C:\\Program Files (x86)\\Game", "C:\\Games [2]", "C:\\a)b]c"};
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        ASSERT_EQ(setup::checkInstallFolder(folder, prompter), DialogResult::Ok);
        // The list is not cleared in this loop, so a message from an earlier folder would show
        // here too.
        EXPECT_TRUE(prompter.shown.empty());
        EXPECT_EQ(setup::state().instFile, folder);
    }
    EXPECT_TRUE(fs::is_directory(c("Program Files (x86)/Game/SaveData")));
    EXPECT_TRUE(fs::is_directory(c("Games [2]/SaveData")));
    EXPECT_TRUE(fs::is_directory(c("a)b]c/SaveData")));
}

TEST_F(InstallChecksTest, ATrailingBackslashIsKeptInTheRecordedFolder) {
    ASSERT_EQ(setup::checkInstallFolder("c:\\a\\B\\", prompter), DialogResult::Ok);
    // The backslash at the end adds no nameless level: SaveData lies directly in a/B, and the
    // lower-case drive letter reaches the same C: folder.
    EXPECT_TRUE(fs::is_directory(c("a/B/SaveData")));
    EXPECT_EQ(setup::state().instFile, "c:\\a\\B\\");
}

TEST_F(InstallChecksTest, ExistingFoldersAreFoundIgnoringCaseAndOtherDrivesWork) {
    // Made beforehand in mixed case. On a host that tells case apart, a lookup by exact spelling
    // would make a second folder, PROGRAM FILES, and the check two lines on would fail.
    fs::create_directories(c("Program Files"));
    ASSERT_EQ(setup::checkInstallFolder("C:\\PROGRAM FILES\\Game", prompter), DialogResult::Ok);
    EXPECT_TRUE(fs::is_directory(c("Program Files/Game/SaveData")));
    ASSERT_EQ(setup::checkInstallFolder("D:\\Games", prompter), DialogResult::Ok);
    EXPECT_TRUE(fs::is_directory(driveD() + "/Games/SaveData"));
}

// A check that walked the GBK form byte by byte would split the first name in two and refuse the
// second.
TEST_F(InstallChecksTest, AGbkTrailByteIsNeverTakenForASeparatorOrARefusedCharacter) {
    // U+4E57 is 0x81 0x5C and U+4E85 is 0x81 0x7C in GBK: a '\' and a '|' as trail bytes.
    ASSERT_EQ(setup::checkInstallFolder("C:\\\xE4\xB9\x97\\\xE4\xBA\x85", prompter),
              DialogResult::Ok);
    EXPECT_TRUE(prompter.shown.empty());
    // On the host the folders carry the UTF-8 names that were passed in, not their GBK bytes.
    EXPECT_TRUE(fs::is_directory(c("\xE4\xB9\x97/\xE4\xBA\x85/SaveData")));
}

TEST_F(InstallChecksTest, LessThanOneMegabyteFreeAbandonsTheInstallation) {
    // The free-space query is a replaceable function in the state, so the test needs no full disk.
    // 900 * 1024 is 921600 bytes, below the 1048576 of one megabyte.
    setup::state().freeSpace = [](std::string_view) -> std::optional<uint64_t> { return 900 * 1024; };
    EXPECT_EQ(setup::checkInstallFolder("C:\\Games", prompter), DialogResult::Cancel);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, texts::kDiskFull);
    EXPECT_EQ(prompter.shown[0].icon, Icon::Stop);
    // Space is looked at before the folder is made, so an abandoned run leaves no trace.
    EXPECT_FALSE(fs::exists(c("Games")));
    // 1u << 20 is exactly one megabyte and is enough: the limit itself passes.
    setup::state().freeSpace = [](std::string_view) -> std::optional<uint64_t> { return 1u << 20; };
    EXPECT_EQ(setup::checkInstallFolder("C:\\Games", prompter), DialogResult::Ok);
}

TEST_F(InstallChecksTest, FilesInTheWayAbandonTheInstallation) {
    testing_support::writeFile(c("File"), "x");
    testing_support::writeFile(c("Game/SaveData"), "x");
    // Three places for a file in the way: as the parent of the folder, as the folder itself, and
    // as SaveData inside a folder that exists. The first has its own message; the other two share
    // one.
    const Case cases[] = {
        {"C:\\File\\Game", DialogResult::Cancel, texts::kParentFailed, texts::kInstallTitle},
        {"C:\\File", DialogResult::Cancel, texts::kFolderFailed, texts::kInstallTitle},
        {"C:\\Game", DialogResult::Cancel, texts::kFolderFailed, texts::kInstallTitle},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        prompter.shown.clear();
        EXPECT_EQ(setup::checkInstallFolder(k.text, prompter), k.result);
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, k.message);
        EXPECT_EQ(prompter.shown[0].icon, Icon::Stop);
    }
}

TEST_F(InstallChecksTest, AFolderTheUserCannotWriteAbandonsTheInstallation) {
    // Root writes anywhere; the file-in-the-way cases above stand for it there.
    if (geteuid() == 0) GTEST_SKIP() << "running as root";
    fs::create_directories(c("Locked"));
    // Read and enter but not write: the folder is found, yet SaveData cannot be made in it.
    fs::permissions(c("Locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(setup::checkInstallFolder("C:\\Locked", prompter), DialogResult::Cancel);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, texts::kFolderFailed);
    fs::permissions(c("Locked"), fs::perms::owner_all);
}

TEST_F(InstallChecksTest, TheProposedFolderIsOnTheFirstMappedOfAThenC) {
    EXPECT_EQ(setup::initialInstallFolder(), "C:\\Program Files\\Brennholt\\Velmoranth");
    EXPECT_EQ(setup::state().defaultDir, "Program Files\\Brennholt\\Velmoranth");
    // Replaces the whole drive table, so D: is gone and A: is mapped; A: then wins over C:.
    testing_support::writeFile(home.config() + "/velmoranth/drives.ini",
                               "[Drives]\nA=" + driveD() + "\n");
    // Follows each rewrite of drives.ini so that the next call works from the new table.
    platform::resetWindowsPaths();
    EXPECT_EQ(setup::initialInstallFolder(), "A:\\Program Files\\Brennholt\\Velmoranth");
    // An empty value leaves a letter unmapped. A: is no longer listed and C: is empty, so the
    // search goes on past C: and stops at E:.
    testing_support::writeFile(home.config() + "/velmoranth/drives.ini",
                               "[Drives]\nC=\nZ=\nE=" + driveD() + "\n");
    platform::resetWindowsPaths();
    EXPECT_EQ(setup::initialInstallFolder(), "E:\\Program Files\\Brennholt\\Velmoranth");
}

}  // namespace
