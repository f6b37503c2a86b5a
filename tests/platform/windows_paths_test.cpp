// The Windows path layer: drive map, case-insensitive lookup, '.' and '..', relative
// paths, length limit, the way back from host folders, whole-file reads, free space.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/platform.h"
#include "support/scratch_home.h"

namespace {

using testing_support::ScratchHome;
using testing_support::writeFile;

class WindowsPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        c = home.driveC();
        d = home.root() + "/d";
        writeFile(c + "/GAME/system/MainWnd.bmp", "BM");
        // Two files whose names differ only in case, which a host file system that tells case
        // apart keeps separate; the lookup has to choose between them.
        writeFile(c + "/GAME/Data.txt", "mixed");
        writeFile(c + "/GAME/DATA.TXT", "upper");
        writeFile(c + "/GAME/\xE7\x99\xA8/A.DAT", "gbk folder");  // UTF-8 of GBK B0 5C
        writeFile(d + "/X.TXT", "on d");
        // The entries vary on purpose: a trailing slash for D, a lower-case key with a colon for
        // E, a relative folder for Q that must be ignored, and a folder for F that does not exist.
        writeFile(home.config() + "/velmoranth/drives.ini",
                  "[Drives]\nD=" + d + "/\ne:=" + c +
                      "/GAME/system\nQ=relative/folder\nF=" + home.root() + "/not/made/yet\n");
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        startFolder = cwd;
    }
    // Runs before the fixture's members are destroyed, so the process no longer stands inside the
    // scratch home when that object goes.
    void TearDown() override { ASSERT_EQ(chdir(startFolder.c_str()), 0); }

    ScratchHome home;
    std::string c, d, startFolder;
};

// An exact name wins; otherwise the smallest matching name in byte order does, so data.TXT gives
// DATA.TXT because 'A' (41 hex) sorts before 'a' (61 hex). Parts that do not exist keep the
// spelling asked for, so new files can be created. '..' stops at the drive's root. In the GBK name
// the second byte is 5C, the same as a backslash, so the path has to be split by characters and
// not by bytes.
TEST_F(WindowsPathsTest, DrivePathsMapThroughTheDriveMap) {
    struct Case {
        const char* windows;
        std::optional<std::string> host;
    } cases[] = {
        {"C:\\GAME\\SYSTEM\\MAINWND.BMP", c + "/GAME/system/MainWnd.bmp"},
        {"c:/game/System/mainwnd.bmp", c + "/GAME/system/MainWnd.bmp"},
        {"C:\\GAME\\\\SYSTEM\\\\", c + "/GAME/system"},
        {"C:\\GAME\\DATA.TXT", c + "/GAME/DATA.TXT"},
        {"C:\\GAME\\Data.txt", c + "/GAME/Data.txt"},
        {"C:\\GAME\\data.TXT", c + "/GAME/DATA.TXT"},  // neither is exact: smallest name
        {"C:\\GAME\\NEW.SAV", c + "/GAME/NEW.SAV"},
        {"C:\\GAME\\NOFOLDER\\NEW.SAV", c + "/GAME/NOFOLDER/NEW.SAV"},
        {"C:\\..\\..\\GAME\\.\\SYSTEM\\..\\..\\..\\GAME\\DATA.TXT", c + "/GAME/DATA.TXT"},
        {"C:\\", c},
        {"D:\\x.txt", d + "/X.TXT"},
        {"E:\\MainWnd.BMP", c + "/GAME/system/MainWnd.bmp"},
        {"Z:\\", "/"},
        {"Z:\\tmp\\..\\..\\tmp", "/tmp"},
        {"C:\\GAME\\\xB0\x5C\\a.dat", c + "/GAME/\xE7\x99\xA8/A.DAT"},
        {"Y:\\GAME", std::nullopt},  // not mapped
        {"Q:\\x", std::nullopt},     // its folder was not absolute
        {"\\\\server\\share\\x", std::nullopt},
        {"C:\\GAME\\A|B", std::nullopt},
        {"C:\\GAME\\A:B", std::nullopt},
        {"C:\\GAME\\\x81/X", std::nullopt},  // a GBK lead byte without its trail
        {"C:\\GAME\\\x81", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& cs : cases) EXPECT_EQ(platform::hostPath(cs.windows), cs.host) << cs.windows;
}

TEST_F(WindowsPathsTest, LongPathsAreRefusedNotCut) {
    const std::string prefix = "C:\\GAME\\";
    // The limit is 259 characters: the prefix has 8, so 251 letters fit and one more is refused.
    // In the '..' case below, the text is 8 + 250 + 5 = 263 long, although the path it resolves to
    // is short.
    const std::string fits = prefix + std::string(259 - prefix.size(), 'A');
    EXPECT_EQ(platform::hostPath(fits), c + "/GAME/" + std::string(259 - prefix.size(), 'A'));
    EXPECT_EQ(platform::hostPath(fits + "B"), std::nullopt);
    // '..' shortens the full path, but the text itself may not exceed the limit either.
    EXPECT_EQ(platform::hostPath(prefix + std::string(250, 'A') + "\\..\\X"), std::nullopt);
    // A relative path counts with the current folder in front of it.
    ASSERT_EQ(chdir((c + "/GAME").c_str()), 0);
    // The current folder C:\GAME and a separator add 8 characters, so 8 + 251 = 259 just fits.
    EXPECT_EQ(platform::hostPath(std::string(251, 'R')), c + "/GAME/" + std::string(251, 'R'));
    EXPECT_EQ(platform::hostPath(std::string(252, 'R')), std::nullopt);
}

// The current drive and folder come from the host's current folder, mapped back to its Windows
// name.
TEST_F(WindowsPathsTest, RelativePathsResolveAgainstTheCurrentFolder) {
    ASSERT_EQ(chdir((c + "/GAME").c_str()), 0);
    struct Case {
        const char* windows;
        std::string host;
    } cases[] = {
        {"SYSTEM\\MAINWND.BMP", c + "/GAME/system/MainWnd.bmp"},
        {".\\system\\..\\DATA.TXT", c + "/GAME/DATA.TXT"},
        {"..\\..\\..\\..\\GAME", c + "/GAME"},
        {"\\GAME\\SYSTEM", c + "/GAME/system"},  // the current drive's root
        {"C:SYSTEM", c + "/GAME/system"},        // the current folder of drive C
        {"D:X.TXT", d + "/X.TXT"},               // another drive: its root
    };
    for (const auto& cs : cases) EXPECT_EQ(platform::hostPath(cs.windows), cs.host) << cs.windows;
}

// For GAME/system/x the folders of C, E and Z all match, and E wins with the longest. '.' and '..'
// are resolved even where the folders do not exist. The way back need not repeat the input: a
// trailing slash is lost.
TEST_F(WindowsPathsTest, HostFoldersGetTheirWindowsNamesAndBack) {
    ASSERT_EQ(chdir(c.c_str()), 0);
    struct Case {
        std::string host;
        std::string windows;
        std::string back;  // where hostPath takes the Windows name
    } cases[] = {
        {c, "C:\\", c},
        {c + "/", "C:\\", c},
        {d + "/sub/./more/..", "D:\\sub", d + "/sub"},
        {c + "/GAME/system/x", "E:\\x", c + "/GAME/system/x"},  // the longest drive folder
        {c + "/GAME/\xE7\x99\xA8", "C:\\GAME\\\xB0\x5C", c + "/GAME/\xE7\x99\xA8"},
        {c + "/OTHER", "C:\\OTHER", c + "/OTHER"},
        {"/usr/share", "Z:\\usr\\share", "/usr/share"},
        {"OTHER/x", "C:\\OTHER\\x", c + "/OTHER/x"},  // relative to the current folder
        {c + "/\xFF\xFE", "", ""},                    // not text the game's code page can spell
    };
    for (const auto& cs : cases) {
        EXPECT_EQ(platform::windowsPathFor(cs.host), cs.windows) << cs.host;
        // An empty name means that no Windows spelling exists. hostPath refuses an empty path with
        // nullopt, which would not equal the empty string in back.
        if (!cs.windows.empty()) {
            EXPECT_EQ(platform::hostPath(cs.windows), cs.back) << cs.host;
        }
    }
}

TEST_F(WindowsPathsTest, WholeFileReadsAreBounded) {
    // The bound is inclusive: "upper" has 5 bytes, so 5 reads it whole, while 4 refuses it and
    // returns no shortened text.
    EXPECT_EQ(platform::readWholeFile("C:\\GAME\\DATA.TXT", 5),
              (std::vector<uint8_t>{'u', 'p', 'p', 'e', 'r'}));
    EXPECT_EQ(platform::readWholeFile("C:\\GAME\\DATA.TXT", 4), std::nullopt);
    EXPECT_EQ(platform::readWholeFile("C:\\GAME\\MISSING.TXT", 100), std::nullopt);
    // Linux lets a folder be opened for reading and fails only at the read, so a folder needs its
    // own refusal.
    EXPECT_EQ(platform::readWholeFile("C:\\GAME\\SYSTEM", 100), std::nullopt);
    EXPECT_EQ(platform::readWholeFile("Y:\\X", 100), std::nullopt);
}

TEST_F(WindowsPathsTest, FreeSpaceOfMappedDrivesOnly) {
    // value_or(0) turns a refusal into 0, so one comparison checks both that there is an answer
    // and that it is positive.
    EXPECT_GT(platform::freeDiskSpace("C:").value_or(0), 0u);
    EXPECT_GT(platform::freeDiskSpace("d:\\anything").value_or(0), 0u);
    EXPECT_GT(platform::freeDiskSpace("F:").value_or(0), 0u) << "a drive folder not made yet";
    EXPECT_EQ(platform::freeDiskSpace("Y:"), std::nullopt);
    EXPECT_EQ(platform::freeDiskSpace("C"), std::nullopt);
    EXPECT_EQ(platform::freeDiskSpace(""), std::nullopt);
}

TEST_F(WindowsPathsTest, DriveMapFileCanUnmapAndIsRereadAfterReset) {
    EXPECT_NE(platform::hostPath("Z:\\tmp"), std::nullopt);
    // An empty value removes drive Z, which was mapped without an entry of its own, and C's
    // default folder is replaced.
    writeFile(home.config() + "/velmoranth/drives.ini", "[drives]\nz=\nC=/srv/games\n");
    platform::resetWindowsPaths();
    EXPECT_EQ(platform::hostPath("Z:\\tmp"), std::nullopt);
    EXPECT_EQ(platform::hostPath("C:\\X"), "/srv/games/X");
    // With Z gone, no drive folder contains /usr, so it has no Windows name.
    EXPECT_EQ(platform::windowsPathFor("/usr"), "");
}

}  // namespace
