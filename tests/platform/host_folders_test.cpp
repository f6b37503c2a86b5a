// Folder checks, listing, making and removal by host path, and the program's own path.
#include "platform/host/host_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "support/scratch_folder.h"
#include "support/scratch_home.h"

namespace {

// Builds a small tree with two folders, a file and links for every test of the fixture, then
// checks the folder functions against the real file system. GoogleTest runs SetUp and TearDown
// around each TEST_F, so a test may remove folders or take away permissions without disturbing the
// next. Some failures are also checked through errno, which must be read before another call can
// change it. The last test uses no tree and looks at the running program's own path.
class HostFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root = testing_support::makeScratchFolder("vm_folders");
        std::filesystem::create_directory(root + "/sub");
        std::filesystem::create_directory(root + "/.hidden");
        testing_support::writeFile(root + "/file.txt", "x");
        std::filesystem::create_directory_symlink(root + "/sub", root + "/link_to_sub");
        std::filesystem::create_symlink(root + "/file.txt", root + "/link_to_file");
    }
    void TearDown() override {
        // The access test leaves the root at 0500, and an ordinary user cannot delete entries from
        // a folder without write permission. The mode therefore has to be restored before
        // remove_all.
        chmod(root.c_str(), 0700);
        std::filesystem::remove_all(root);
    }
    std::string root;
};

TEST_F(HostFolders, IsFolderFollowsLinksAndRefusesFilesAndMissingPaths) {
    struct Case {
        const char* name;
        bool folder;
    } cases[] = {{"", true},           {"/sub", true},           {"/link_to_sub", true},
                 {"/file.txt", false}, {"/link_to_file", false}, {"/missing", false}};
    for (const auto& c : cases) EXPECT_EQ(platform::isFolder(root + c.name), c.folder) << c.name;
}

TEST_F(HostFolders, ListSubfoldersNamesFoldersAndLinksToThemOnly) {
    auto names = platform::listSubfolders(root);
    ASSERT_TRUE(names);
    // The test does not rely on the order of the listing, so it sorts first. By byte value '.'
    // comes before 'l' and 'l' before 's'.
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{".hidden", "link_to_sub", "sub"}));
    // An empty folder gives a list without entries, whereas a missing path or a file gives no list
    // at all; callers can tell the two apart.
    EXPECT_EQ(platform::listSubfolders(root + "/sub"), std::vector<std::string>{});
    EXPECT_FALSE(platform::listSubfolders(root + "/missing"));
    EXPECT_FALSE(platform::listSubfolders(root + "/file.txt"));
}

TEST_F(HostFolders, FilesBelowWalksEveryFolderInNameOrder) {
    testing_support::writeFile(root + "/sub/b.vms", "b");
    std::filesystem::create_directory(root + "/sub/deeper");
    testing_support::writeFile(root + "/sub/deeper/a.txt", "a");
    // The walk goes through link_to_sub as well, so both files below sub appear twice, once under
    // each path. Folders themselves are not listed, and the empty .hidden adds nothing.
    EXPECT_EQ(platform::filesBelow(root),
              (std::vector<std::string>{root + "/file.txt", root + "/link_to_file",
                                        root + "/link_to_sub/b.vms",
                                        root + "/link_to_sub/deeper/a.txt", root + "/sub/b.vms",
                                        root + "/sub/deeper/a.txt"}));
    EXPECT_TRUE(platform::filesBelow(root + "/missing").empty());
}

TEST_F(HostFolders, MakeFolderMakesOneLevelWithTheAskedPermissions) {
    // The umask decides the mode of new folders, so it is fixed for the two calls: 0777 without
    // 022 is 0755. It belongs to the whole process and is put back afterwards.
    const mode_t mask = umask(022);
    ASSERT_TRUE(platform::makeFolder(root + "/open"));
    ASSERT_TRUE(platform::makeFolder(root + "/private", true));
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat((root + "/open").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    ASSERT_EQ(stat((root + "/private").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Cleared so that the EEXIST read below must come from the failed call and not from an earlier
    // one.
    errno = 0;
    EXPECT_FALSE(platform::makeFolder(root + "/open"));
    EXPECT_EQ(errno, EEXIST);
    // Only the last part of a path is made; a missing parent is an error, not something to create
    // on the way.
    EXPECT_FALSE(platform::makeFolder(root + "/missing/child"));
    EXPECT_EQ(errno, ENOENT);
}

TEST_F(HostFolders, RemoveEmptyFolderLeavesOneThatHoldsAnything) {
    EXPECT_FALSE(platform::removeEmptyFolder(root));
    EXPECT_TRUE(platform::isFolder(root));
    EXPECT_TRUE(platform::removeEmptyFolder(root + "/sub"));
    EXPECT_FALSE(platform::isFolder(root + "/sub"));
    EXPECT_FALSE(platform::removeEmptyFolder(root + "/sub"));
}

TEST_F(HostFolders, AccessChecksFollowThePermissions) {
    EXPECT_TRUE(platform::writableFolder(root));
    EXPECT_TRUE(platform::readableFile(root + "/file.txt"));
    errno = 0;
    EXPECT_FALSE(platform::readableFile(root + "/missing"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(platform::writableFolder(root + "/missing"));
    // Root passes permission checks whatever the mode bits say, so the refusals below can be
    // tested only as another user. The checks above hold for both.
    if (geteuid() == 0) GTEST_SKIP() << "root may write and read everywhere";
    chmod((root + "/file.txt").c_str(), 0200);
    EXPECT_FALSE(platform::readableFile(root + "/file.txt"));
    chmod(root.c_str(), 0500);
    EXPECT_FALSE(platform::writableFolder(root));
}

TEST(ProgramPath, IsTheRunningTestProgram) {
    const std::string self = platform::programPath();
    ASSERT_FALSE(self.empty());
    // On Linux /proc/self/exe is a link to the running binary, which gives a second source to
    // compare with.
    EXPECT_EQ(self, std::filesystem::canonical("/proc/self/exe").string());
    // Ties the test to the name of its binary: renaming the test program means changing this line
    // too.
    EXPECT_EQ(std::filesystem::path(self).filename(), "test_platform");
    EXPECT_EQ(platform::besideProgram("vmtool"),
              (std::filesystem::path(self).parent_path() / "vmtool").string());
}

}  // namespace
