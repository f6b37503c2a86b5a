// A save folder that is missing or read-only: the game's notice stays "disk full", and the
// real cause is named on standard error and in the trace.
#include "save/save_failure.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/folders.h"
#include "core/run_report.h"
#include "save/save_support.h"

namespace save_test {
namespace {

TEST_F(Faults, AMissingSaveFolderIsNamedAsTheCause) {
    std::filesystem::remove_all(folder());
    // The report is shared by the whole process, so echo is switched off again after the save;
    // left on, it would affect the tests that follow.
    core::runReport().echo = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(saveNewGame(), 1) << "the game's answer: the disk is full";
    const std::string said = testing::internal::GetCapturedStderr();
    core::runReport().echo = false;
    // One sentence serves both places and differs only in its prefix: the program's name on
    // standard error, "savefile: " in the trace.
    const std::string cause = "cannot save: the save folder " + core::folders().saveDir + " (" +
                              folder() + ") does not exist; install the game again with setup "
                              "in the medium's folder (the game says the disk is full)";
    EXPECT_EQ(said, "Velmoranth: " + cause + "\n");
    EXPECT_TRUE(traced("savefile: " + cause));
    EXPECT_FALSE(std::filesystem::exists(folder())) << "no folder is made behind the player's back";
}

TEST_F(Faults, AReadOnlySaveFolderIsNamedAsTheCause) {
    const int status = inChildWithoutWriting(saveNewGame);
    // WEXITSTATUS means something only for a child that exited by itself, so this has to be
    // asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(traced("savefile: cannot save: the save folder " + core::folders().saveDir +
                       " (" + folder() + ") is read-only (the game says the disk is full)"));
    expectOldSaveKept();
}

TEST_F(Faults, AFullDiskIsNotGivenAnotherCause) {
    const int status = inChild([&] {
        // Ignoring the signal turns the write past 1000 bytes into an ordinary error, which
        // saveNewGame answers with 2 instead of 1. Both the limit and the ignored signal would
        // stay with the process, so they are set in a child.
        signal(SIGXFSZ, SIG_IGN);
        limitFileSize(1000);
        return saveNewGame();
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_FALSE(traced("cannot save:"));
}

}  // namespace
}  // namespace save_test
