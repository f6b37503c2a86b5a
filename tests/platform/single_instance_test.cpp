// One game per user: the second start signals the first and is told to exit.
#include "platform/host/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/scratch_folder.h"

namespace platform::single_instance {
namespace {

// Plays both the running game and a later start inside one process, as two Instance objects that
// share a fresh scratch folder. claimOrSignal returns false when the caller should go on running,
// and true when another instance holds the folder and has been signalled. The holder then learns
// of that signal through raiseRequested, which also uses it up. TearDown releases both instances
// before it deletes the lock and socket files, and rmdir comes last because it removes only an
// empty folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeScratchFolder("vm_instance");
    }
    void TearDown() override {
        // Some tests never claim one of these or have released it already, so release has to
        // accept both states.
        release(first);
        release(second);
        std::remove((folder + "/velmoranth.lock").c_str());
        std::remove((folder + "/velmoranth.sock").c_str());
        rmdir(folder.c_str());
    }
    std::string folder;
    Instance first, second;
};

TEST_F(SingleInstanceTest, SecondStartSignalsTheFirstAndExits) {
    EXPECT_FALSE(claimOrSignal(first, folder));
    EXPECT_FALSE(raiseRequested(first));
    EXPECT_TRUE(claimOrSignal(second, folder));
    EXPECT_TRUE(raiseRequested(first));
    EXPECT_FALSE(raiseRequested(first));  // one request, answered once
    // Two signals arrive before the first instance looks. The test asks only that a request is
    // seen, not how many reads clear it.
    EXPECT_TRUE(claimOrSignal(second, folder));
    EXPECT_TRUE(claimOrSignal(second, folder));
    EXPECT_TRUE(raiseRequested(first));
    // Once the first has ended, the next start is the running game.
    release(first);
    EXPECT_FALSE(claimOrSignal(second, folder));
    EXPECT_TRUE(claimOrSignal(first, folder));
    EXPECT_TRUE(raiseRequested(second));
}

TEST_F(SingleInstanceTest, StaleSocketOfACrashedRunIsReplaced) {
    std::ofstream(folder + "/velmoranth.sock") << "left over";
    EXPECT_FALSE(claimOrSignal(first, folder));
    EXPECT_TRUE(claimOrSignal(second, folder));
    EXPECT_TRUE(raiseRequested(first));
}

TEST_F(SingleInstanceTest, UnusableFolderRunsWithoutTheCheck) {
    EXPECT_FALSE(claimOrSignal(first, folder + "/missing"));
    EXPECT_FALSE(claimOrSignal(second, ""));
    EXPECT_FALSE(raiseRequested(first));
    // The 120-letter name is legal for a folder but overfills a Unix socket address, whose path
    // field holds about 100 bytes.
    const std::string longFolder = folder + "/" + std::string(120, 'd');
    ASSERT_EQ(mkdir(longFolder.c_str(), 0700), 0);
    EXPECT_FALSE(claimOrSignal(first, longFolder));  // no socket path that long
    release(first);
    std::remove((longFolder + "/velmoranth.lock").c_str());
    rmdir(longFolder.c_str());
}

TEST_F(SingleInstanceTest, RuntimeFolderPrefersXdgAndFallsBackToAPrivateTmpFolder) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // The text is copied because later setenv calls may invalidate the pointer getenv returned.
    const std::string keep = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    EXPECT_EQ(runtimeFolder(), folder);
    setenv("XDG_RUNTIME_DIR", "relative/path", 1);
    const std::string fallback = "/tmp/velmoranth-" + std::to_string(getuid());
    EXPECT_EQ(runtimeFolder(), fallback);
    struct stat st {};
    ASSERT_EQ(stat(fallback.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(runtimeFolder(), fallback);
    if (saved) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

}  // namespace
}  // namespace platform::single_instance
