// The state registry: what it holds, and what reset, snapshot, restore and hash do with it.
#include "core/state_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
    {"messageHooks", "hooks the shell installs"}, {"loadHooks", "hooks the shell installs"},
    {"scriptHooks", "hooks the shell installs"},  {"effectBuffers", "working copies of one effect"},
    {"theRegistry", "the registry itself"},  {"scenarioHooks", "hooks the shell installs"},
    {"viewedHandlers", "the window handlers the state view stands before"},
};

// The name of the accessor that a line "X& name() {" opens, if the next line is "static X y...;"
// (not a constant).
std::string accessorName(const std::string& line, const std::string& next) {
    // For "X& x() {" amp is 1 and call is 4. The name starts after "& " at 3 and runs for 4 - 1 -
    // 2 = 1 character, "x".
    const size_t amp = line.find("& "), call = line.find("() {");
    const size_t from = next.find_first_not_of(' ');
    // The npos tests have to come before the arithmetic and the compares: next.compare throws when
    // from lies past the end, and a non-blank next line is what makes next.back() valid. call + 4
    // must equal the line's length, so "() {" has to end the line.
    if (amp == std::string::npos || call == std::string::npos || call < amp ||
        call + 4 != line.size() || from == std::string::npos ||
        next.compare(from, 7, "static ") != 0 || next.compare(from, 13, "static const ") == 0 ||
        next.compare(from, 17, "static constexpr ") == 0 || next.back() != ';')
        return {};
    return line.substr(amp + 2, call - amp - 2);
}

// The check works on source text, not on the running registry. Each .cpp file is read whole, and
// each pair of neighbouring lines is tried as the opening of an accessor.
TEST(StateRegistryTest, EveryOneInstanceRecordOfTheGameIsEntered) {
    int found = 0;
    std::set<std::string> exempted;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VM_SOURCE_DIR) / "src")) {
        const std::string path = entry.path().string();
        if (entry.path().extension() != ".cpp" ||
            path.find("/src/platform/") != std::string::npos ||
            path.find("/src/setup/") != std::string::npos)
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        std::vector<std::string> lines;
        std::istringstream split(source);
        for (std::string line; std::getline(split, line);) lines.push_back(line);
        // The bound is written i + 1 < size so that an empty file, with size 0, gives no round
        // instead of wrapping below zero.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string name = accessorName(lines[i], lines[i + 1]);
            if (name.empty()) continue;
            ++found;
            // Exemption goes by the bare name, so an accessor of the same name in another file is
            // excused too.
            if (kNotState.count(name)) {
                exempted.insert(name);
                continue;
            }
            // The accessor must appear as a template argument in the same .cpp file that defines
            // it. The closing ">" or "," keeps a longer name from standing in for a shorter one:
            // "<&layerState>" does not count for "layer".
            EXPECT_TRUE(source.find("<&" + name + ">") != std::string::npos ||
                        source.find("<&" + name + ",") != std::string::npos)
                << path << ": " << name << "() holds state that the registry does not know";
        }
    }
    // Without a floor on the count, a change in how accessors are laid out would match nothing and
    // let the test pass unchecked.
    EXPECT_GT(found, 30);
    for (const auto& [name, why] : kNotState)
        EXPECT_TRUE(exempted.count(name)) << name << "() (" << why << ") is no longer in src/";
}

// The records are single instances shared by the whole process, so each test resets the game
// before it touches them.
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
    // This shows that the hash reacts to changes. With a constant hash, the last comparison of the
    // test would prove nothing.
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
    // Set before the snapshot and changed after it, so the test can tell whether a restore writes
    // the folder back. The hash matches again at the end while the folder still differs, so the
    // folder is no part of the hash either.
    core::folders().saveDir = "C:\\GAME\\SaveData";
    const core::GameSnapshot snapshot = core::snapshotGame();
    const uint64_t hash = core::hashGame();
    EXPECT_EQ(core::hashSnapshot(snapshot), hash);

    core::setWork(3, 99);
    core::setFlag(100, 1);
    // One pixel is changed directly, since the screen's contents belong to the snapshot as well as
    // the records.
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
    // A reference to the live record: restoreGame changes what s shows, and the path is read back
    // through it below.
    auto& s = sound::soundState();
    s.playing = true;
    s.currentFile = 4;
    s.path = "MIDI\\A.MID";
    const core::GameSnapshot a = core::snapshotGame();
    auto& calls = platform::headless::soundCalls();
    // Emptied after the snapshot, so that what is listed from here on comes from the restore.
    calls.clear();
    core::restoreGame(a);
    // The message is built only when the expectation fails, and then the list has an entry, so
    // front() is valid.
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
    // The limit of 131072 bytes applies to what is left after the pictures are taken off, so
    // larger pictures do not trip it but a record that gains a big buffer does.
    EXPECT_LE(snapshot.bytes() - snapshot.pictureBytes(), 128u * 1024)
        << "pictures " << snapshot.pictureBytes() << " of " << snapshot.bytes() << " bytes";
}

}  // namespace
