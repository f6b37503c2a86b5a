// Program Manager commands as desktop entries: parsing, escaping, replacing and removing,
// and entries that the freedesktop validator accepts.
#include "platform/desktop/progman.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/desktop_entry.h"
#include "platform/host/gbk_text.h"
#include "support/scratch_home.h"

namespace {

namespace fs = std::filesystem;
using platform::progman::Launch;
using testing_support::readFile;

class ProgmanTest : public ::testing::Test {
protected:
    // The current group outlives a single execute call, so it is cleared on both sides of a test.
    // The members are built before this body runs and destroyed after the destructor's body, so
    // both resets happen while the scratch home exists.
    ProgmanTest() { platform::progman::reset(); }
    ~ProgmanTest() override { platform::progman::reset(); }
    // The resolver notes the line it was given and answers with the launch member as it stands at
    // that moment, so a test can change or empty it between calls.
    bool run(std::string_view commands) {
        return platform::progman::execute(commands, [this](std::string_view line) {
            resolved.emplace_back(line);
            return launch;
        });
    }
    testing_support::ScratchHome home;
    // In order: the program with its arguments, the working folder, the icon, the main category
    // and the comment. The line break in the comment is there to be escaped.
    std::optional<Launch> launch =
        Launch{{"/usr/games/game"}, "/media/medium", "icon", "Game", "Play it\nnow"};
    std::vector<std::string> resolved;
};

TEST_F(ProgmanTest, AGroupBecomesAMenuFolderAndItsItemsEntries) {
    ASSERT_TRUE(run("[CreateGroup(My Group)][ShowGroup(My Group,1)]"));
    // The quotes protect the comma and the bracket inside the path, which would otherwise end the
    // argument or the command. The blanks around the command and around the item's name must not
    // reach the entry.
    ASSERT_TRUE(run(" [AddItem(\"C:\\GAME\\A,B).EXE\" , Play Me )] "));
    EXPECT_EQ(resolved, std::vector<std::string>{"C:\\GAME\\A,B).EXE"});
    // The file name joins the ids of group and item, in lower case with hyphens for the blanks.
    const std::string file = home.data() + "/applications/my-group-play-me.desktop";
    EXPECT_EQ(platform::progman::entryFile("My Group", "Play Me"), file);
    EXPECT_EQ(readFile(file),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Play Me\n"
              "Exec=/usr/games/game\nPath=/media/medium\nIcon=icon\nComment=Play it\\nnow\n"
              "Terminal=false\nCategories=Game;X-ProgMan-my-group;\nX-ProgMan-Group=My Group\n");
    // Without a main category or comment an entry is filed under the group's category alone.
    launch = Launch{{"/usr/games/game"}, "/media/medium", "icon", "", ""};
    // This separate call names no group: the one chosen by the first call is still current.
    ASSERT_TRUE(run("[AddItem(\"C:\\GAME\\B.EXE\",Plain)]"));
    const std::string plain = readFile(home.data() + "/applications/my-group-plain.desktop");
    EXPECT_EQ(plain.find("Comment="), std::string::npos) << plain;
    EXPECT_NE(plain.find("\nCategories=X-ProgMan-my-group;\n"), std::string::npos) << plain;
    EXPECT_EQ(readFile(home.data() + "/desktop-directories/my-group.directory"),
              "[Desktop Entry]\nType=Directory\nName=My Group\n");
    // The menu finds its items through the category that every entry of the group was given above,
    // so the two spellings must agree.
    const std::string menu = readFile(home.config() + "/menus/applications-merged/my-group.menu");
    EXPECT_NE(menu.find("<Directory>my-group.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu.find("<Category>X-ProgMan-my-group</Category>"), std::string::npos);
}

TEST_F(ProgmanTest, ReplaceItemRemovesTheOldEntryAndDeleteGroupEverythingOfTheGroup) {
    ASSERT_TRUE(run("[CreateGroup(G)]"));
    ASSERT_TRUE(run("[AddItem(\"C:\\X.EXE\",Item)]"));
    const std::string entry = platform::progman::entryFile("G", "Item");
    ASSERT_TRUE(fs::exists(entry));
    // Replacing only deletes. The entry is gone at once, and the AddItem that follows writes the
    // new one.
    ASSERT_TRUE(run("[ReplaceItem(Item)]"));
    EXPECT_FALSE(fs::exists(entry));
    ASSERT_TRUE(run("[AddItem(\"C:\\X.EXE\",Item)]"));
    // A file of the same name pattern that some other program wrote is not ours to remove.
    const std::string foreign = home.data() + "/applications/g-foreign.desktop";
    // It starts with the group's prefix but has no X-ProgMan-Group line, which the entries written
    // for a group do carry.
    testing_support::writeFile(foreign, "[Desktop Entry]\nName=Other\n");
    ASSERT_TRUE(run("[DeleteGroup(G)]"));
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(fs::exists(platform::progman::menuFile("G")));
    EXPECT_FALSE(fs::exists(platform::progman::directoryFile("G")));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_FALSE(run("[AddItem(\"C:\\X.EXE\",Item)]"));  // no current group any more
}

TEST_F(ProgmanTest, MalformedUnknownOrUnresolvedCommandsFail) {
    // These cover missing outer brackets, an unclosed argument list, an unknown command, a group
    // never created, an item with no current group, and an open quote. The AddItem case also
    // relies on the two broken CreateGroup commands before it having made no group.
    const char* bad[] = {"CreateGroup(G)", "[CreateGroup(G)", "[CreateGroup(G]", "[Format(C:)]",
                         "[ShowGroup(Nowhere,1)]", "[AddItem(\"C:\\X.EXE\",Item)]",
                         "[CreateGroup(\"unclosed)]"};
    for (const char* command : bad) EXPECT_FALSE(run(command)) << command;
    ASSERT_TRUE(run("[CreateGroup(G)]"));
    // An empty result stands for a program that cannot be resolved. The command then fails without
    // leaving an entry behind, although the group exists.
    launch.reset();
    EXPECT_FALSE(run("[AddItem(\"C:\\X.EXE\",Item)]"));
    EXPECT_FALSE(fs::exists(platform::progman::entryFile("G", "Item")));
}

TEST_F(ProgmanTest, AGbkTrailByteEqualToABracketDoesNotEndACommand) {
    // U+4E5A is 0x81 0x5D in GBK: ']' as its trail byte.
    ASSERT_TRUE(run("[CreateGroup(G)][AddItem(\"C:\\X.EXE\",A\x81\x5D)]"));
    // Commands arrive in GBK but entries are written in UTF-8, so the two bytes 81 5D come out as
    // the three bytes E4 B9 9A, both in the Name line and in the name given to entryFile.
    const std::string entry = platform::progman::entryFile("G", "A\xE4\xB9\x9A");
    EXPECT_NE(readFile(entry).find("Name=A\xE4\xB9\x9A\n"), std::string::npos);
}

TEST(DesktopEntryText, ValuesExecLinesAndIdsAreEscapedAsTheFormatSays) {
    using platform::desktop::escapeValue;
    using platform::desktop::execLine;
    using platform::desktop::fileId;
    EXPECT_EQ(escapeValue("a\\b\nc\td\re"), "a\\\\b\\nc\\td\\re");
    EXPECT_EQ(execLine({"/usr/games/game", "--uninstall"}), "/usr/games/game --uninstall");
    // A blank or a dollar sign makes the argument quoted, with the dollar escaped inside the
    // quotes. A percent sign is doubled because a single one starts a field code in an Exec line.
    EXPECT_EQ(execLine({"/home/a b/$x", "50%", ""}), "\"/home/a b/\\$x\" 50%% \"\"");
    EXPECT_EQ(execLine({"say\"`\\"}), "\"say\\\"\\`\\\\\"");
    // Two layers of escaping add up: execLine turns the one backslash into two within quotes, and
    // escapeValue doubles each of those, which makes four in the file.
    EXPECT_EQ(escapeValue(execLine({"/a\\b c"})), "\"/a\\\\\\\\b c\"");
    EXPECT_EQ(fileId("Brennholt Zezudereror"), "brennholt-zezudereror");
    EXPECT_EQ(fileId("  UnInstall!! "), "uninstall");
    // Bytes outside ASCII are spelled as hex digits, so the three bytes of this character give
    // e59ca8.
    EXPECT_EQ(fileId("\xE5\x9C\xA8"), "e59ca8");
    // With no letter or digit left to use, the id falls back to a fixed word, so dots and slashes
    // do not end up in a path.
    EXPECT_EQ(fileId("../.."), "item");
}

TEST_F(ProgmanTest, EntriesPassTheFreedesktopValidator) {
    // A missing validator fails the test instead of skipping it, so a pass means that the entries
    // were really checked.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") != 0)
        FAIL() << "desktop-file-validate is missing (Debian package desktop-file-utils)";
    // Blanks, quotes, an equals sign, a percent sign and a backslash put every escaping rule in
    // front of the validator at once.
    launch = Launch{{"/home/a b/Velmoranth", "--x=\"1\"", "100%"}, "/home/a b\\c/medium", "vm", "Game",
                    "开始游戏"};
    ASSERT_TRUE(run("[CreateGroup(Brennholt Zezudereror)][AddItem(\"D:\\V.EXE\",Lumenbrookvale)]"));
    // Commands are GBK text, so the UTF-8 name is converted first.
    ASSERT_TRUE(run("[AddItem(\"D:\\V.HLP\"," + *platform::utf8ToGbk("在线帮助") + ")]"));
    for (const auto& e : fs::directory_iterator(home.data() + "/applications")) {
        const std::string command = "desktop-file-validate '" + e.path().string() + "' 2>&1";
        FILE* out = popen(command.c_str(), "r");
        ASSERT_NE(out, nullptr);
        std::string report;
        char buffer[256];
        while (fgets(buffer, sizeof buffer, out)) report += buffer;
        // pclose returns a wait status, not an exit code, hence the macros below.
        const int status = pclose(out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
        EXPECT_EQ(report.find("error"), std::string::npos) << report;
    }
}

}  // namespace
