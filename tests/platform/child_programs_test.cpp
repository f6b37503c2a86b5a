// Starting programs with arguments and no shell, and collecting their exit status.
#include "platform/host/child_programs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/scratch_folder.h"
#include "support/scratch_home.h"

namespace {

TEST(RunProgram, GivesTheExitStatusOrSaysItCouldNotStart) {
    struct Case {
        std::vector<std::string> argv;
        std::optional<int> status;
    } cases[] = {
        {{"true"}, 0},
        {{"false"}, 1},
        {{"sh", "-c", "exit 3"}, 3},
        {{"sh", "-c", "kill -KILL $$"}, platform::kProgramKilled},
        {{"vm-no-such-program"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string shown = c.argv.empty() ? "(none)" : c.argv.back();
        EXPECT_EQ(platform::runProgram(c.argv), c.status) << shown;
    }
}

TEST(RunProgram, PassesEachArgumentWholeWithoutAShell) {
    const std::string folder = testing_support::makeScratchFolder("vm_run");
    const std::string out = folder + "/args";
    // Spaces, quotes and a '$' reach the program as they are, one argument each.
    EXPECT_EQ(platform::runProgram(
                  {"sh", "-c", "printf '%s|' \"$@\" > \"$0\"", out, "a b", "'q'", "$HOME", ""}),
              0);
    EXPECT_EQ(testing_support::readFile(out), "a b|'q'|$HOME||");
    std::filesystem::remove_all(folder);
}

TEST(ProgramStatus, IsUnknownWhileTheProgramRunsAndGivenOnceItEnds) {
    const auto id = platform::startProgram({"sh", "-c", "sleep 0.2; exit 4"});
    ASSERT_TRUE(id);
    EXPECT_EQ(platform::programStatus(*id, false), std::nullopt);
    std::optional<int> status;
    for (int i = 0; i < 500 && !status; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        status = platform::programStatus(*id, false);
    }
    EXPECT_EQ(status, 4);

    const auto waited = platform::startProgram({"sh", "-c", "sleep 0.1; exit 5"});
    ASSERT_TRUE(waited);
    EXPECT_EQ(platform::programStatus(*waited, true), 5);
}

TEST(StartProgram, WritesTheProgramsOutputAndErrorsToTheNamedFile) {
    const std::string folder = testing_support::makeScratchFolder("vm_output");
    const std::string out = folder + "/out.txt";
    testing_support::writeFile(out, "an older run's output, longer than this one's");
    const auto id = platform::startProgram({"sh", "-c", "echo one; echo two >&2; exit 2"}, out);
    ASSERT_TRUE(id);
    EXPECT_EQ(platform::programStatus(*id, true), 2);
    EXPECT_EQ(testing_support::readFile(out), "one\ntwo\n");
    errno = 0;
    EXPECT_FALSE(platform::startProgram({"true"}, folder + "/missing/out.txt"));
    std::filesystem::remove_all(folder);
}

TEST(StartProgram, SetsErrnoWhenTheProgramIsNotOnPath) {
    errno = 0;
    EXPECT_FALSE(platform::startProgram({"vm-no-such-program"}));
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
