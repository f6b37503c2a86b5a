// The recorded folders read at start-up: "NoData" defaults, the buffer limit, overrides.
#include "core/folders.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/scratch_home.h"

namespace {

using testing_support::ScratchHome;

struct Expected {
    std::string sourceDir, saveDir, saveDrive;
};

// Expected has no music field: the music source folder must always equal the source folder.
void expectFolders(const Expected& e) {
    const auto& f = core::folders();
    EXPECT_EQ(f.sourceDir, e.sourceDir);
    EXPECT_EQ(f.musicSourceDir, e.sourceDir);
    EXPECT_EQ(f.saveDir, e.saveDir);
    EXPECT_EQ(f.saveDrive, e.saveDrive);
}

TEST(FoldersTest, MissingValuesBecomeNoData) {
    ScratchHome home;
    core::readFolders("", "");
    // The drive is the first two characters of the install folder, even of the default, so
    // "NoData" gives "No" just as "C:\GAME" gives "C:".
    expectFolders({"NoData", "NoData\\SaveData", "No"});
}

TEST(FoldersTest, RecordedValuesAndOverrides) {
    ScratchHome home;
    ASSERT_TRUE(platform::writeProfileString("Source Directory", "Directory", "D:\\"));
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\GAME"));
    core::readFolders("", "");
    expectFolders({"D:\\", "C:\\GAME\\SaveData", "C:"});
    // The recorded values are still in the profile here, so this shows that non-empty arguments
    // win over them.
    core::readFolders("Z:\\medium", "E:\\install");
    expectFolders({"Z:\\medium", "E:\\install\\SaveData", "E:"});
}

// 260-byte buffers with the terminating zero; the save folder also holds "\SaveData".
TEST(FoldersTest, ValuesThatDoNotFitTheirBufferAreNoDataWithATraceLine) {
    ScratchHome home;
    const std::string traceFile = home.root() + "/trace.txt";
    struct Case {
        // A source of 259 bytes plus its zero just fills 260. "\SaveData" adds 9 bytes, so an
        // install folder of 250 also ends at 259, and 251 is one too many. The third case shows
        // that one folder can be refused while the other is kept.
        size_t sourceBytes, installBytes;
        bool sourceFits, installFits;
    } cases[] = {{259, 250, true, true}, {260, 251, false, false}, {259, 251, true, false}};
    for (const auto& c : cases) {
        // The 3 bytes of "D:\" count towards the length, hence the subtraction.
        const std::string source = "D:\\" + std::string(c.sourceBytes - 3, 'S');
        const std::string install = "C:\\" + std::string(c.installBytes - 3, 'I');
        ASSERT_TRUE(platform::writeProfileString("Source Directory", "Directory", source));
        ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", install));
        // The third case expects no "Source Directory" line although the second produced one, so
        // each opening has to start the file afresh.
        platform::openTraceFile(traceFile);
        core::readFolders("", "");
        platform::closeTraceFile();
        expectFolders({c.sourceFits ? source : "NoData",
                       (c.installFits ? install : "NoData") + "\\SaveData",
                       c.installFits ? "C:" : "No"});
        const std::string trace = testing_support::readFile(traceFile);
        // The trace must name an entry exactly when its value was refused, so a needless line
        // fails as well.
        EXPECT_EQ(trace.find("Source Directory") != std::string::npos, !c.sourceFits) << trace;
        EXPECT_EQ(trace.find("Install Directory") != std::string::npos, !c.installFits) << trace;
    }
    core::readFolders("", "C:\\" + std::string(300, 'O'));
    EXPECT_EQ(core::folders().saveDir, "NoData\\SaveData") << "an override is checked too";
}

}  // namespace
