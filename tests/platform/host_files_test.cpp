// The player's folders, path joining, file stamps, the atomic writer and the unseen box report.
#include "platform/host/host_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/environment_guard.h"
#include "support/scratch_home.h"

namespace {

using testing_support::EnvironmentGuard;
using testing_support::readFile;
using testing_support::ScratchHome;
using testing_support::writeFile;

// Runs the host file functions against real environment variables and files in a scratch folder,
// comparing exact paths, bytes, permission bits and error texts. A test that touches files makes
// its own ScratchHome, so none relies on files left by another. The message box test works on
// process-wide state instead: it installs a report, collects texts in a static list and takes the
// report out again.
TEST(UserFolders, TakeTheXdgVariableOrTheFolderUnderHome) {
    EnvironmentGuard home("HOME"), pictures("XDG_PICTURES_DIR"), data("XDG_DATA_HOME"),
        config("XDG_CONFIG_HOME");
    // A fixed HOME lets the fallback paths in the table be written out as plain text.
    setenv("HOME", "/home/player", 1);
    struct Case {
        platform::UserFolder kind;
        const char* variable;
        const char* value;  // null: unset
        std::string expected;
    } cases[] = {
        {platform::UserFolder::Pictures, "XDG_PICTURES_DIR", "/pics", "/pics"},
        {platform::UserFolder::Pictures, "XDG_PICTURES_DIR", nullptr, "/home/player/Pictures"},
        {platform::UserFolder::Pictures, "XDG_PICTURES_DIR", "relative", "/home/player/Pictures"},
        {platform::UserFolder::Data, "XDG_DATA_HOME", "/d", "/d"},
        {platform::UserFolder::Data, "XDG_DATA_HOME", "", "/home/player/.local/share"},
        {platform::UserFolder::Config, "XDG_CONFIG_HOME", "/c", "/c"},
        {platform::UserFolder::Config, "XDG_CONFIG_HOME", nullptr, "/home/player/.config"},
    };
    // An unset, an empty and a relative value all lead to the folder under HOME; only an absolute
    // path is taken as it stands.
    for (const auto& c : cases) {
        // setenv needs a real string, so a null value has to go through unsetenv. This also clears
        // what the case before it left in the same variable.
        if (c.value)
            setenv(c.variable, c.value, 1);
        else
            unsetenv(c.variable);
        EXPECT_EQ(platform::userFolder(c.kind), c.expected)
            << c.variable << "=" << (c.value ? c.value : "(unset)");
    }
}

TEST(JoinPath, PutsOneSeparatorBetweenFolderAndName) {
    struct Case {
        const char *folder, *name, *expected;
    } cases[] = {{"/a/b", "c.txt", "/a/b/c.txt"},
                 {"/a/b/", "c.txt", "/a/b/c.txt"},
                 {"/", "etc", "/etc"},
                 {"", "c.txt", "c.txt"},
                 {"rel", "x", "rel/x"}};
    // An empty folder must add no separator: "" with "c.txt" stays "c.txt", since "/c.txt" would
    // turn a relative name into an absolute path.
    for (const auto& c : cases) EXPECT_EQ(platform::joinPath(c.folder, c.name), c.expected);
}

TEST(FileStamp, ChangesWithAWriteAndIsNoneForWhatIsNoFile) {
    ScratchHome home;
    const std::string file = home.root() + "/scene.vms";
    EXPECT_FALSE(platform::fileStamp(file)) << "missing";
    EXPECT_FALSE(platform::fileStamp(home.root())) << "a folder";
    writeFile(file, "abc");
    const auto first = platform::fileStamp(file);
    // Stops the test here if there is no stamp, because the next line dereferences it.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 3u);
    EXPECT_EQ(platform::fileStamp(file), first) << "unchanged";
    // The new text is one byte longer, so the stamps differ by size (3 against 4) even if both
    // writes fall within the same clock tick.
    writeFile(file, "abcd");
    EXPECT_NE(platform::fileStamp(file), first);
}

TEST(ReplaceFile, WritesOverALeftTemporaryAndKeepsTheOldPermissions) {
    ScratchHome home;
    const std::string file = home.root() + "/out.pak", temp = file + ".tmp";
    writeFile(file, "old");
    // chmod is not subject to the umask, so the old file has exactly 0640. A file newly made under
    // the common umask 022 would get 0644, which lets the last check tell kept permissions from
    // default ones.
    chmod(file.c_str(), 0640);
    writeFile(temp, "half of a dead writer's file");
    std::string error;
    // The blocks are joined in order with nothing between them, so "new " and "file" give "new
    // file".
    const std::string_view blocks[] = {"new ", "file"};
    ASSERT_EQ(platform::replaceFile(file, temp, blocks, error), platform::ReplaceStatus::Done)
        << error;
    EXPECT_EQ(readFile(file), "new file");
    EXPECT_FALSE(std::filesystem::exists(temp));
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions together with the
    // set-id and sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(ReplaceFile, AMissingFolderCannotCreateAndNamesTheTemporaryFile) {
    ScratchHome home;
    const std::string file = home.root() + "/none/out.pak";
    struct Case {
        // An empty temp asks for a temporary file with a name of the callee's choosing, so that
        // error can name only the folder.
        std::string temp, errorStart;
    } cases[] = {{file + ".tmp", "cannot create " + file + ".tmp: "},
                 {"", "cannot create a temporary file in " + home.root() + "/none: "}};
    for (const auto& c : cases) {
        std::string error;
        const std::string_view blocks[] = {"x"};
        EXPECT_EQ(platform::replaceFile(file, c.temp, blocks, error),
                  platform::ReplaceStatus::CannotCreate);
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        // The text after the colon is left open.
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

TEST(WriteHostFile, WritesTheBytesAndFailsWithoutItsFolder) {
    ScratchHome home;
    const std::string file = home.root() + "/dump.json";
    ASSERT_TRUE(platform::writeHostFile(file, "{}\n"));
    EXPECT_EQ(readFile(file), "{}\n");
    ASSERT_TRUE(platform::writeHostFile(file, "1"));
    EXPECT_EQ(readFile(file), "1") << "an older file is cut to the new bytes";
    EXPECT_FALSE(platform::writeHostFile(home.root() + "/none/dump.json", "{}"));
}

// The report installed below is a lambda without captures, so it needs a list it can reach without
// being handed one.
std::vector<std::string>& reported() {
    static std::vector<std::string> texts;
    return texts;
}

TEST(UnseenMessageBox, GoesToTheReportTheGameInstalled) {
    platform::selectBackend(true);
    reported().clear();
    platform::messageBox("before any report", "caption");
    // The text arrives as a view; emplace_back makes a string of its own from it, which can still
    // be read after the call returns.
    platform::setUnseenMessageReport([](std::string_view text) { reported().emplace_back(text); });
    platform::messageBox("the font is missing", "caption");
    platform::setUnseenMessageReport(nullptr);
    platform::messageBox("after the report", "caption");
    // Of the three boxes only the middle one is reported: the first is not held back for a later
    // report, and a null report ends delivery.
    EXPECT_EQ(reported(), std::vector<std::string>{"the font is missing"});
}

}  // namespace
