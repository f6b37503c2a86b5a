// The folder browser's lists and walks, through the drive map.
#include "setup/folder_browser_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "setup_fixture.h"

namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::string>;

// The empty class gives these tests their own suite name on top of the shared fixture.
class FolderBrowserModelTest : public setup_testing::SetupTest {};

TEST_F(FolderBrowserModelTest, ListsSubFoldersSortedIgnoringCaseWithoutFilesOrHiddenOnes) {
    fs::create_directories(driveD() + "/beta");
    fs::create_directories(driveD() + "/Alpha/inner");
    fs::create_directories(driveD() + "/.hidden");
    testing_support::writeFile(driveD() + "/file.txt", "x");
    // The drive's root has no [..] entry, and Alpha comes before beta.
    EXPECT_EQ(setup::subfolderEntries("D:\\"), (Entries{"[Alpha]", "[beta]"}));
    // The path is matched ignoring case, and [..] leads the list below the root. A missing folder
    // gives no entries at all, not even [..].
    EXPECT_EQ(setup::subfolderEntries("D:\\ALPHA"), (Entries{"[..]", "[inner]"}));
    EXPECT_TRUE(setup::subfolderEntries("D:\\missing").empty());
}

TEST_F(FolderBrowserModelTest, WalksDownUpAndAcrossDrives) {
    fs::create_directories(driveD() + "/Alpha/inner");
    std::string current = "D:\\";
    ASSERT_TRUE(setup::enterEntry(current, "[Alpha]"));
    ASSERT_TRUE(setup::enterEntry(current, "[inner]"));
    EXPECT_EQ(current, "D:\\Alpha\\inner");
    // An unknown folder and a name without brackets are both refused. The two [..] steps that
    // follow reach the root exactly, which shows that the refusals left the current folder alone.
    EXPECT_FALSE(setup::enterEntry(current, "[gone]"));
    EXPECT_FALSE(setup::enterEntry(current, "inner"));
    ASSERT_TRUE(setup::enterEntry(current, "[..]"));
    ASSERT_TRUE(setup::enterEntry(current, "[..]"));
    EXPECT_EQ(current, "D:\\");
    // The root is handed back without its backslash, while a deeper folder stays as it is.
    // browsedFolder turns "D:" into "D:\" again.
    EXPECT_EQ(setup::browserResult(current), "D:");
    ASSERT_TRUE(setup::enterEntry(current, "[Alpha]"));
    EXPECT_EQ(setup::browserResult(current), "D:\\Alpha");
    fs::create_directories(home.driveC());
    ASSERT_TRUE(setup::enterDrive(current, "[-c-]"));
    EXPECT_EQ(current, "C:\\");
    EXPECT_FALSE(setup::enterDrive(current, "[-q-]"));
    EXPECT_EQ(current, "C:\\");
}

TEST_F(FolderBrowserModelTest, DrivesAreListedAndTheCurrentOneFound) {
    const Entries drives = setup::driveEntries();
    EXPECT_EQ(drives, (Entries{"[-c-]", "[-d-]", "[-z-]"}));
    EXPECT_EQ(setup::driveEntryIndex(drives, "D:\\X"), 1);
    // A drive that is not in the list gives -1.
    EXPECT_EQ(setup::driveEntryIndex(drives, "q:\\"), -1);
    EXPECT_EQ(setup::browsedFolder("D:"), "D:\\");
    EXPECT_EQ(setup::browsedFolder("D:\\SETUP"), "D:\\SETUP");
}

}  // namespace
