// Two whole runs of the game in one process: the second must go exactly as the first, since
// the start-up brings every record back to where a new process has it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/state_registry.h"
#include "platform/headless/headless.h"
#include "platform/host/windows_paths.h"
#include "shell/run/command_line.h"
#include "shell/window/app.h"
#include "state/dump_text.h"
#include "support/scratch_folder.h"
#include "support/scratch_home.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string trace, dump;
    uint64_t hash = 0;
};

struct Playthrough {
    const char* name;
    long frames;
    const char* input;  // under the source tree; null plays without hands
};
std::ostream& operator<<(std::ostream& out, const Playthrough& p) { return out << p.name; }

class FreshStartTest : public ::testing::TestWithParam<Playthrough> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_STORY_MEDIUM))
            << VM_STORY_MEDIUM << ": the story's medium is built by the shared_media test";
        work_ = testing_support::makeScratchFolder("vm_fresh_start");
        cwd_ = fs::current_path();
    }
    void TearDown() override {
        if (!cwd_.empty()) fs::current_path(cwd_);
        if (!work_.empty()) fs::remove_all(work_);
    }

    // One run on a new copy of the medium, an empty installation and an empty home, in the same
    // folders each time, so that what one run writes is not the world of the next. Only the
    // backend and the path layer are reset in between: they are the process's, not the game's.
    RunResult play(const Playthrough& p) {
        fs::remove_all(home_.config());
        fs::remove_all(home_.data());
        platform::resetWindowsPaths();
        fs::current_path(work_);
        fs::remove_all(work_ / "game");
        fs::create_directories(work_ / "game");
        fs::copy(VM_STORY_MEDIUM, work_ / "game" / "medium", fs::copy_options::recursive);
        fs::create_directories(work_ / "game" / "install" / "SaveData");
        fs::current_path(work_ / "game" / "medium");
        platform::headless::reset();

        shell::CommandLine cl;
        cl.platform.headless = true;
        cl.platform.frames = p.frames;
        if (p.input) cl.platform.inputFile = (fs::path(VM_SOURCE_DIR) / p.input).string();
        cl.traceFile = (work_ / "trace.txt").string();
        cl.dumpStateFile = (work_ / "dump.json").string();
        cl.sourceDir = ".";
        cl.installDir = "../install";
        RunResult run;
        run.status = shell::runApplication(cl);
        run.hash = core::hashGame();
        run.trace = testing_support::readFile(cl.traceFile);
        run.dump = state_test::withoutMemoryReadings(testing_support::readFile(cl.dumpStateFile));
        return run;
    }

    testing_support::ScratchHome home_;
    fs::path work_, cwd_;
};

TEST_P(FreshStartTest, ASecondRunInTheSameProcessGoesAsTheFirst) {
    const RunResult first = play(GetParam());
    const RunResult second = play(GetParam());
    EXPECT_EQ(first.status, 0);
    EXPECT_FALSE(first.trace.empty());
    EXPECT_FALSE(first.dump.empty());
    EXPECT_EQ(second.status, first.status);
    EXPECT_EQ(second.hash, first.hash);
    EXPECT_TRUE(second.trace == first.trace) << "the traces differ";
    EXPECT_EQ(second.dump, first.dump);
}

INSTANTIATE_TEST_SUITE_P(Playthroughs, FreshStartTest,
                         ::testing::Values(Playthrough{"attract", 3000, nullptr},
                                           Playthrough{"summer_over", 3200,
                                                       "tests/e2e/story/summer_over.txt"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
