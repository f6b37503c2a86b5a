// Saves that fail half-way: a full disk, a folder that cannot be written, a writer killed
// between the header and the body. Each runs in a child process and must leave the old save
// whole and loadable, and nothing new that the listing takes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "save/save_support.h"

namespace save_test {
namespace {

TEST_F(Faults, AFullDiskKeepsTheOldSave) {
    const int status = inChild([&] {
        signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
        limitFileSize(1000);
        return saveNewGame();
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << "a write failed";
    expectOldSaveKept();
    EXPECT_EQ(folderNames(), std::vector<std::string>{"QTX00003"}) << "the temporary file is gone";
}

TEST_F(Faults, AFolderThatCannotBeWrittenKeepsTheOldSave) {
    const int status = inChildWithoutWriting(saveNewGame);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the file cannot be created";
    expectOldSaveKept();
    EXPECT_EQ(folderNames(), std::vector<std::string>{"QTX00003"});
}

TEST_F(Faults, AWriterKilledBetweenTheBlocksKeepsTheOldSave) {
    // The header fits under the limit; the body's write ends the process.
    const int status = inChild([&] {
        limitFileSize(save::kHeaderSize);
        return saveNewGame();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    expectOldSaveKept();
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"QTX00003", "QTX00003.TMP"}))
        << "the dead writer's half file, under a name no listing takes";
    EXPECT_EQ(saveNewGame(), 0) << "the next save of the slot writes over it";
    EXPECT_EQ(folderNames(), std::vector<std::string>{"QTX00003"});
    EXPECT_EQ(readSave(3)[512], 11);
}

}  // namespace
}  // namespace save_test
