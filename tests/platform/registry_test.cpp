// The registry store: defaults, write and read back, damaged files, atomic replacement.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/desktop/registry_store.h"
#include "platform/platform.h"
#include "support/scratch_home.h"

namespace {

using testing_support::readFile;
using testing_support::ScratchHome;
using testing_support::writeFile;

// Each test gets its own scratch home, so the store starts out missing and nothing is shared
// between tests.
class RegistryTest : public ::testing::Test {
protected:
    std::string storeFile() const { return home.config() + "/Quillmarsh/SETUP.ini"; }
    // Reads the one entry most tests look at. NoData is no value that a test stores, so getting it
    // back means that the entry was not found or could not be read.
    std::string installFolder() const {
        return platform::profileString("Install Directory", "Directory", "NoData");
    }
    ScratchHome home;
};

TEST_F(RegistryTest, MissingFileSectionOrEntryGivesTheDefault) {
    EXPECT_EQ(installFolder(), "NoData");
    // Directory is present, but in another section, and the wanted section holds only another
    // name. A lookup that ignored section borders would return the D: path here.
    writeFile(storeFile(), "[Source Directory]\nDirectory=D:\\\n[Install Directory]\nOther=1\n");
    EXPECT_EQ(installFolder(), "NoData");
    EXPECT_EQ(platform::profileString("Nowhere", "Directory", "NoData"), "NoData");
    EXPECT_EQ(platform::profileString("Source Directory", "Directory", "NoData"), "D:\\");
}

TEST_F(RegistryTest, WrittenValuesReadBackAsStoredIgnoringNameCase) {
    // Text handling that treats every 0x5C byte as a backslash of its own would damage this value.
    const std::string gbkFolder = "C:\\\xD3\xCE\xCF\xB7\\\xB0\x5C";  // GBK, one trail byte is '\'
    // Blanks at the ends and surrounding quotes have to survive the round trip, although the
    // reader trims the blanks around a plain value, as the last case of the damaged files test
    // shows.
    struct Case {
        std::string value;
    } cases[] = {{"C:\\GAME"}, {gbkFolder}, {"  blanks kept  "}, {"\"quoted\""}, {""}};
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", c.value));
        // The names are looked up in another case than they were written in.
        EXPECT_EQ(platform::profileString("INSTALL DIRECTORY", "directory", "NoData"), c.value);
    }
    ASSERT_TRUE(platform::writeProfileString("Source Directory", "Directory", "D:\\"));
    // The write to the other section has left this section's last value alone.
    EXPECT_EQ(installFolder(), "");
    EXPECT_EQ(platform::profileString("source directory", "DIRECTORY", "NoData"), "D:\\");
}

TEST_F(RegistryTest, WriteKeepsLinesItDoesNotOwn) {
    // The header keeps the spelling it has in the file, the value is replaced in its place, and
    // the comment and the other entry stay. Line ends come out as LF, whatever they were before.
    writeFile(storeFile(), "; kept comment\r\n[install directory]\r\nDirectory=old\r\nKeep=1\r\n");
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "new"));
    EXPECT_EQ(readFile(storeFile()),
              "; kept comment\n[install directory]\nDirectory=new\nKeep=1\n");
}

TEST_F(RegistryTest, ValuesThatIniTextCannotHoldAreRefused) {
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\GAME"));
    const std::string before = readFile(storeFile());
    // The length of 10 is needed for the NUL case: without it the string would stop at the NUL and
    // be an ordinary value. The 5000 characters go past the line length that the reader accepts.
    for (std::string value : {std::string("two\nlines"), std::string("cr\r"),
                              std::string("nul\0inside", 10), std::string(5000, 'x')})
        EXPECT_FALSE(platform::writeProfileString("Install Directory", "Directory", value));
    // The first equals sign of a line ends the name, so this one would read back as an entry
    // called Dir. In the same way a line break would cut a section header in two.
    EXPECT_FALSE(platform::writeProfileString("Install Directory", "Dir=ectory", "x"));
    EXPECT_FALSE(platform::writeProfileString("Bad\nSection", "Directory", "x"));
    EXPECT_EQ(readFile(storeFile()), before);
}

// Several entries go in one write: all of them, or none when one cannot be stored.
TEST_F(RegistryTest, SeveralEntriesAreWrittenTogetherOrNotAtAll) {
    const platform::ProfileEntry both[] = {{"Music", "0"}, {"Scale", "2"}};
    ASSERT_TRUE(platform::writeProfileStrings("Game", both));
    EXPECT_EQ(platform::profileString("Game", "Music", ""), "0");
    EXPECT_EQ(platform::profileString("Game", "Scale", ""), "2");
    const std::string before = readFile(storeFile());
    // The bad name comes last on purpose: a writer that stored entries one at a time would have
    // changed Music to 1 before it failed.
    const platform::ProfileEntry badLast[] = {{"Music", "1"}, {"Sc=ale", "3"}};
    EXPECT_FALSE(platform::writeProfileStrings("Game", badLast));
    EXPECT_EQ(readFile(storeFile()), before);
}

// Bad lines are skipped one by one, so a good value among junk is still found. A header without
// its closing bracket opens no section but does end the one before, so the Directory line after it
// belongs to nobody. A section that appears twice is searched in both places. The explicit string
// lengths keep NUL bytes in the text, which a plain literal would be cut at.
TEST_F(RegistryTest, DamagedFilesGiveTheDefaultOrTheFirstGoodValue) {
    struct Case {
        const char* name;
        std::string file;
        std::string expected;
    } cases[] = {
        {"binary junk around",
         std::string("\x00\xFF\xFE junk\n\x01[\n", 12) +
             "[Install Directory]\nDirectory=C:\\A\n\xFF\xFF",
         "C:\\A"},
        {"header without ']'", "[Install Directory\nDirectory=C:\\A\n", "NoData"},
        {"broken header ends the section before it",
         "[Install Directory]\n[Source Directory\nX=1\nDirectory=C:\\B\n", "NoData"},
        {"duplicate entries: first wins",
         "[Install Directory]\nDirectory=first\nDirectory=second\n", "first"},
        {"repeated section",
         "[Install Directory]\nX=1\n[Other]\n[Install Directory]\nDirectory=C:\\R\n", "C:\\R"},
        {"overlong line", "[Install Directory]\nDirectory=" + std::string(5000, 'x') + "\n",
         "NoData"},
        {"no equals sign", "[Install Directory]\nDirectory C:\\A\n", "NoData"},
        {"NUL inside the line", std::string("[Install Directory]\nDirectory=C:\\\0A\n", 35),
         "NoData"},
        {"blanks, CRLF and no final line end",
         "\xEF\xBB\xBF  [ Install Directory ]  \r\n\t Directory \t=  C:\\A  ", "C:\\A"},
    };
    for (const auto& c : cases) {
        writeFile(storeFile(), c.file);
        EXPECT_EQ(installFolder(), c.expected) << c.name;
    }
}

TEST_F(RegistryTest, OversizedFileIsNeitherReadNorOverwritten) {
    // The good value stands at the very front, so getting the default shows that the size alone
    // rules the file out. Writing is refused too, because a rewrite without the old content would
    // lose it.
    const std::string huge = "[Install Directory]\nDirectory=C:\\A\n;" + std::string(70000, 'p');
    writeFile(storeFile(), huge);
    EXPECT_EQ(installFolder(), "NoData");
    EXPECT_FALSE(platform::writeProfileString("Install Directory", "Directory", "C:\\B"));
    EXPECT_EQ(readFile(storeFile()), huge);
}

// A write that fails half-way (the file size limit stops it) leaves the old file and no
// temporary file; root cannot be kept out of a folder by permissions, but by this it can.
TEST_F(RegistryTest, FailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\OLD"));
    const std::string before = readFile(storeFile());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write call fails with an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Leaves room for the old size plus 4 bytes, while the new folder name is 22 characters longer
    // than the old one. The write therefore starts and then stops part of the way. Only the soft
    // limit is lowered, so it can be raised again.
    small.rlim_cur = before.size() + 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = platform::writeProfileString("Install Directory", "Directory",
                                                "C:\\A MUCH LONGER FOLDER NAME");
    // The limit holds for the whole process, so it is lifted before the checks, whose report may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(storeFile()), before);
    EXPECT_EQ(installFolder(), "C:\\OLD");
    // Only the store itself may be in the folder.
    int files = 0;
    for ([[maybe_unused]] const auto& e :
         std::filesystem::directory_iterator(home.config() + "/Quillmarsh"))
        ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";
}

TEST_F(RegistryTest, StoreInPlaceOfAFolderIsAFailureNotACrash) {
    // With a plain file in the folder's place the folder can be neither created nor opened. The
    // second half blocks the store's own path with a folder instead.
    writeFile(home.config() + "/Quillmarsh", "a file where the folder should be");
    EXPECT_FALSE(platform::writeProfileString("Install Directory", "Directory", "C:\\A"));
    EXPECT_EQ(installFolder(), "NoData");
    std::filesystem::remove(home.config() + "/Quillmarsh");
    std::filesystem::create_directories(storeFile());  // a folder named like the file
    EXPECT_EQ(installFolder(), "NoData");
    EXPECT_FALSE(platform::writeProfileString("Install Directory", "Directory", "C:\\A"));
}

TEST_F(RegistryTest, DeletingTheKeyRemovesWhatWeWroteOnly) {
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\A"));
    // Named like the temporary file of a write that was interrupted. It has to go as well, or the
    // folder would not be empty and could not be removed.
    writeFile(home.config() + "/Quillmarsh/.SETUP.ini.abc123", "left by a cut-off write");
    EXPECT_TRUE(platform::deleteProfileKey());
    EXPECT_FALSE(std::filesystem::exists(home.config() + "/Quillmarsh"));
    EXPECT_EQ(installFolder(), "NoData");
    EXPECT_TRUE(platform::deleteProfileKey()) << "deleting a missing key succeeds";

    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\A"));
    // A file of another name stays, and its folder with it. Deleting the key still counts as a
    // success.
    writeFile(home.config() + "/Quillmarsh/OTHER.ini", "someone else's");
    EXPECT_TRUE(platform::deleteProfileKey());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_EQ(readFile(home.config() + "/Quillmarsh/OTHER.ini"), "someone else's");
}

}  // namespace
