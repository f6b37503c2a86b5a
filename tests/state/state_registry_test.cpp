// The state registry: what it holds, and what reset, snapshot, restore and hash do with it.
#include "core/state_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "core/folders.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/scenario_state.h"
#include "graphics/layers.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/window/game_init.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;

// The one-instance accessors ("X& x() { static X instance; ...") that are wiring rather than
// state: tables of hooks and steps the floors above install at start-up, and working buffers
// whose contents matter only inside one call.
const std::map<std::string, std::string> kNotState = {
    {"messageHooks", "hooks the shell installs"},
    {"loadHooks", "hooks the shell installs"},
    {"scriptCallees", "hooks the shell installs"},
    {"frameSteps", "the shell's table of steps"},
    {"confirmTable", "the shell's table of confirm rules"},
    {"effectBuffers", "working copies of one effect"},
};

TEST(StateRegistryTest, EveryOneInstanceRecordOfTheGameIsEntered) {
    const std::regex accessor(R"re((\w+)& (\w+)\(\) \{\s*static \w+ \w+( = [^;]*)?;)re");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VM_SOURCE_DIR) / "src")) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".cpp" || path.find("/src/platform/") != std::string::npos ||
            path.find("/src/setup/") != std::string::npos)
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator m(source.begin(), source.end(), accessor), end; m != end; ++m) {
            const std::string name = (*m)[2];
            ++found;
            if (kNotState.count(name)) continue;
            const std::regex entered("enter\\w+<&(\\w+::)*" + name + "\\b");
            EXPECT_TRUE(std::regex_search(source, entered))
                << path << ": " << name << "() holds state that the registry does not know";
        }
    }
    EXPECT_GT(found, 30);
}

class StateRegistryGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::selectBackend(true);
        platform::headless::reset();
        core::resetGame();
    }
};

TEST_F(StateRegistryGameTest, ResetBringsEveryRecordBackToItsStartAndTheSameHash) {
    const uint64_t fresh = core::hashGame();
    core::setFlag(7, 1);
    core::setWork(12, 345);
    core::gameRandom();
    graphics::layerState().bgLayerOn = 1;
    sound::soundState().currentRow = 9;
    EXPECT_NE(core::hashGame(), fresh);
    core::resetGame();
    EXPECT_EQ(core::getFlag(7), 0);
    EXPECT_EQ(core::getWork(12), 0);
    EXPECT_EQ(core::gameRandomState(), 1u);
    EXPECT_EQ(graphics::layerState().bgLayerOn, 0);
    EXPECT_EQ(sound::soundState().currentRow, 0);
    EXPECT_EQ(core::hashGame(), fresh);
}

TEST_F(StateRegistryGameTest, RestoreBringsBackTheCourseAndLeavesTheRunAlone) {
    core::setWork(3, 21);
    core::folders().saveDir = "C:\\GAME\\SaveData";
    const core::GameSnapshot snapshot = core::snapshotGame();
    const uint64_t hash = core::hashGame();
    EXPECT_EQ(core::hashSnapshot(snapshot), hash);

    core::setWork(3, 99);
    core::setFlag(100, 1);
    platform::screenBits()[1234] = 0x7FFF;
    core::folders().saveDir = "C:\\ELSEWHERE";
    EXPECT_NE(core::hashGame(), hash);

    core::restoreGame(snapshot);
    EXPECT_EQ(core::getWork(3), 21);
    EXPECT_EQ(core::getFlag(100), 0);
    EXPECT_EQ(platform::screenBits()[1234], 0);
    EXPECT_EQ(core::folders().saveDir, "C:\\ELSEWHERE");  // the recorded folders are the run's
    EXPECT_EQ(core::hashGame(), hash);
    // A snapshot stays as it was taken, however often it is restored.
    core::setWork(3, 5);
    core::restoreGame(snapshot);
    EXPECT_EQ(core::getWork(3), 21);
}

TEST_F(StateRegistryGameTest, RestoringAnotherTuneOpensItAgainAndTheSameTuneIsLeftPlaying) {
    auto& s = sound::soundState();
    s.playing = true;
    s.currentFile = 4;
    s.path = "MIDI\\A.MID";
    const core::GameSnapshot a = core::snapshotGame();
    auto& calls = platform::headless::soundCalls();
    calls.clear();
    core::restoreGame(a);
    EXPECT_TRUE(calls.empty()) << "the same tune was touched: " << calls.front();

    s.currentFile = 5;
    s.path = "MIDI\\B.MID";
    core::restoreGame(a);
    EXPECT_EQ(s.path, "MIDI\\A.MID");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "volume 127");
}

TEST_F(StateRegistryGameTest, ASnapshotHoldsLittleBeyondThePictures) {
    shell::constructMainWindowObject();
    shell::startNewGame(0);
    const core::GameSnapshot snapshot = core::snapshotGame();
    EXPECT_LE(snapshot.bytes() - snapshot.pictureBytes(), 128u * 1024)
        << "pictures " << snapshot.pictureBytes() << " of " << snapshot.bytes() << " bytes";
}

}  // namespace
