// The demo story played headless in a scratch copy of its medium: the folder and the run that
// the story's tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/run/command_line.h"
#include "shell/window/app.h"
#include "state/dump_text.h"
#include "support/scratch_folder.h"

namespace state_test {

inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch folder holding a copy of the story's medium; the current folder is given back
// and the folder removed at the end.
class StoryFolder {
public:
    explicit StoryFolder(const char* prefix)
        : work_(testing_support::makeScratchFolder(prefix)), cwd_(std::filesystem::current_path()) {
        std::filesystem::copy(VM_STORY_MEDIUM, work_ / "medium",
                              std::filesystem::copy_options::recursive);
    }
    ~StoryFolder() {
        std::error_code ignored;
        std::filesystem::current_path(cwd_, ignored);
        std::filesystem::remove_all(work_, ignored);
    }
    StoryFolder(const StoryFolder&) = delete;
    StoryFolder& operator=(const StoryFolder&) = delete;
    const std::filesystem::path& work() const { return work_; }

private:
    std::filesystem::path work_, cwd_;
};

struct StoryRun {
    std::string trace, dump;  // the dump without the process's memory readings
};

// One headless run of input over the medium, on the installation beside it; the caller has
// reset the game and the backend.
inline StoryRun runStory(const std::filesystem::path& work, const std::string& input, long frames) {
    std::filesystem::create_directories(work / "install" / "SaveData");
    std::filesystem::current_path(work / "medium");
    shell::CommandLine cl;
    cl.platform.headless = true;
    cl.platform.frames = frames;
    cl.platform.inputFile = (work / "input.txt").string();
    std::ofstream(cl.platform.inputFile) << input;
    cl.traceFile = (work / "trace.txt").string();
    cl.dumpStateFile = (work / "end.json").string();
    cl.sourceDir = ".";
    cl.installDir = "../install";
    StoryRun run;
    EXPECT_EQ(shell::runApplication(cl), 0);
    run.trace = readText(cl.traceFile);
    run.dump = withoutMemoryReadings(readText(cl.dumpStateFile));
    return run;
}

}  // namespace state_test
