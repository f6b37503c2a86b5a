// Replays an --input file in this process and stops at its first ending or error.
#include "explore_replay.h"

#include <filesystem>

#include "platform/headless/headless.h"
#include "shell/window/app.h"

namespace vmtool::explore {

namespace {
// Runs a new game with a recorded input file and ends the loop at the first outcome. The frame
// observer captures nothing, so it leaves the outcome in this variable, which replay clears before
// each run; two replays must not overlap.
std::optional<Outcome> seen;
}  // namespace

std::optional<Outcome> replay(const std::string& medium, const std::string& install, int guide,
                              const std::string& inputFile, long frames) {
    std::filesystem::create_directories(std::filesystem::path(install) / "SaveData");
    shell::CommandLine cl = newGameCommandLine(install, guide);
    cl.platform.inputFile = std::filesystem::absolute(inputFile).string();
    cl.platform.frames = frames;
    seen.reset();
    platform::headless::reset();
    platform::headless::setFrameObserver([](long) {
        // Keeps the first outcome if more frames come after endLoop.
        if (seen) return;
        seen = outcomeNow();
        if (seen) platform::headless::endLoop();
    });
    {
        const InMedium in(medium);
        shell::runApplication(cl);
    }
    platform::headless::setFrameObserver(nullptr);
    forgetErrors();
    return seen;
}

}  // namespace vmtool::explore
