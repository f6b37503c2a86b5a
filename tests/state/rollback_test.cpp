// Rollback over the demo story: stepping back and forward again leaves the run as it was, and
// a step back gives the game exactly as it was when that page or menu was shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "platform/headless/headless.h"
#include "script/day_loop.h"
#include "shell/comforts/rollback.h"
#include "shell/run/command_line.h"
#include "shell/run/dump_state.h"
#include "shell/window/app.h"
#include "sound/sound.h"
#include "state/story_run.h"
#include "support/scratch_folder.h"
#include "support/scratch_home.h"

namespace {

namespace fs = std::filesystem;

constexpr long kStoryFrames = 3200;
constexpr const char* kStoryInput = "tests/e2e/story/summer_over.txt";

// The game as one frame of a run left it.
struct Moment {
    long frame = 0;
    uint64_t hash = 0;
    std::string dump;
    // What a step back to it crosses.
    int day = 0, musicRow = 0;
    bool menu = false;
};

// What a run left behind: its trace, every frame's hash, and the points it kept as they stood
// at each frame.
struct Played {
    std::string trace, dump;
    std::vector<uint64_t> hashes;
    std::vector<Moment> points;                  // the points kept, oldest first
    std::vector<std::vector<Moment>> pointsAt;   // as they stood after each frame
    std::vector<Moment> watched;                 // the frames a test asked for
};

struct Watch {
    fs::path dumpFile;
    std::set<long> frames;  // frames whose whole state is kept
    bool followPoints = false;
    // Dumping the state lists the saves, which the trace shows: a run whose trace counts does
    // not dump.
    bool dumpPoints = false;
    Played* run = nullptr;
};
Watch* watch = nullptr;

Moment momentNow(long frame, bool dumped) {
    Moment m{frame, core::hashGame(), {}, script::dayLoop().dayAtCycleStart,
             sound::soundState().currentRow, msgwin::listWindow().active};
    if (!dumped || !shell::dumpState(watch->dumpFile.string())) return m;
    std::ifstream in(watch->dumpFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    m.dump = state_test::withoutMemoryReadings(text.str());
    return m;
}

void onFrame(long frame) {
    Played& run = *watch->run;
    run.hashes.push_back(core::hashGame());
    if (watch->frames.count(frame)) run.watched.push_back(momentNow(frame, true));
    if (!watch->followPoints) return;
    const size_t count = shell::comforts::rollbackPointCount();
    if (count < run.points.size()) run.points.clear();
    if (count > run.points.size()) run.points.push_back(momentNow(frame, watch->dumpPoints));
    run.pointsAt.push_back(run.points);
}

// One input event line's frame.
long frameOf(const std::string& line) {
    std::istringstream words(line);
    long frame = -1;
    words >> frame;
    return frame;
}

class RollbackStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_STORY_MEDIUM))
            << VM_STORY_MEDIUM << ": the story's medium is built by the shared_media test";
        folder_ = std::make_unique<state_test::StoryFolder>("vm_rollback");
        work_ = folder_->work();
        story_ = state_test::readText(fs::path(VM_SOURCE_DIR) / kStoryInput);
        std::istringstream lines(story_);
        for (std::string line; std::getline(lines, line);)
            if (frameOf(line) >= 0) inputFrames_.insert(frameOf(line));
    }
    void TearDown() override {
        platform::headless::setFrameObserver(nullptr);
        watch = nullptr;
        folder_.reset();
    }

    // One run of the story with extra input lines, on an empty installation each time.
    enum class Points { Unfollowed, Followed, Dumped };
    Played play(const std::string& extra, long frames, std::set<long> watched = {},
                Points points = Points::Unfollowed) {
        fs::remove_all(work_ / "install");
        fs::remove_all(home_.config());
        core::resetGame();
        platform::headless::reset();
        Played run;
        Watch w{work_ / "dump.json", std::move(watched), points != Points::Unfollowed,
                points == Points::Dumped, &run};
        watch = &w;
        platform::headless::setFrameObserver(onFrame);
        const state_test::StoryRun ran = state_test::runStory(work_, story_ + extra, frames);
        platform::headless::setFrameObserver(nullptr);
        run.trace = ran.trace;
        run.dump = ran.dump;
        return run;
    }

    // Frames two after a point was taken, with no input of the story on the way, where at
    // least `depth` earlier points of the same stretch are kept: the page or menu of the newest
    // point still waits there.
    std::vector<long> standingFrames(const Played& plain, size_t depth) const {
        std::vector<long> frames;
        for (long f = 0; f + 2 < static_cast<long>(plain.pointsAt.size()); ++f) {
            const auto& now = plain.pointsAt[f];
            const bool taken = !now.empty() && now.back().frame == f;
            if (!taken || now.size() <= depth || plain.pointsAt[f + 2].size() != now.size())
                continue;
            if (inputFrames_.count(f + 1) || inputFrames_.count(f + 2)) continue;
            frames.push_back(f + 2);
        }
        return frames;
    }

    testing_support::ScratchHome home_;
    std::unique_ptr<state_test::StoryFolder> folder_;
    fs::path work_;
    std::string story_;
    std::set<long> inputFrames_;
};

TEST_F(RollbackStoryTest, StepsBackAndForwardWithinAFrameLeaveTheWholeRunAsItWas) {
    const Played plain = play("", kStoryFrames, {}, Points::Followed);
    const std::vector<long> standing = standingFrames(plain, 1);
    ASSERT_GE(standing.size(), 20u) << "the story keeps too few points to step through";
    // At every such frame a detour as deep as the points allow (up to five), by the wheel and
    // by the page keys in turn.
    std::string detours;
    bool crossedDay = false, crossedMusic = false, reachedMenu = false;
    for (size_t i = 0; i < standing.size(); ++i) {
        const long f = standing[i];
        const auto& kept = plain.pointsAt[f];
        const int depth = static_cast<int>(std::min<size_t>(kept.size() - 1, 1 + i % 5));
        const Moment &from = kept.back(), &to = kept[kept.size() - 1 - static_cast<size_t>(depth)];
        crossedDay |= from.day != to.day;
        crossedMusic |= from.musicRow != to.musicRow;
        reachedMenu |= to.menu;
        const std::string at = std::to_string(f);
        if (i % 2 == 0) {
            detours += at + " wheel " + std::to_string(depth) + "\n" + at + " wheel -" +
                       std::to_string(depth) + "\n";
        } else {
            for (int k = 0; k < depth; ++k) detours += at + " key PRIOR\n";
            for (int k = 0; k < depth; ++k) detours += at + " key NEXT\n";
        }
    }
    EXPECT_TRUE(crossedDay && crossedMusic && reachedMenu)
        << "the detours cross no change of day, no change of music or reach no menu";
    const Played detoured = play(detours, kStoryFrames);
    EXPECT_EQ(detoured.trace, plain.trace);
    EXPECT_EQ(detoured.dump, plain.dump);
    ASSERT_EQ(detoured.hashes.size(), plain.hashes.size());
    for (size_t f = 0; f < plain.hashes.size(); ++f)
        ASSERT_EQ(detoured.hashes[f], plain.hashes[f]) << "the game differs after frame " << f;
}

TEST_F(RollbackStoryTest, AStepBackGivesTheGameAsItWasWhenThatPageOrMenuWasShown) {
    const Played plain = play("", kStoryFrames, {}, Points::Dumped);
    const std::vector<long> standing = standingFrames(plain, 3);
    ASSERT_GE(standing.size(), 6u);
    // Six places spread over the story, each stepped back one, two and three points.
    for (size_t pick = 0; pick < 6; ++pick) {
        const long f = standing[pick * (standing.size() - 1) / 5];
        const auto& kept = plain.pointsAt[f];
        for (int back = 1; back <= 3; ++back) {
            const std::string at = std::to_string(f);
            std::string steps = back % 2 ? at + " wheel " + std::to_string(back) + "\n" : "";
            for (int k = 0; k < back && back % 2 == 0; ++k) steps += at + " key PRIOR\n";
            const Played stepped = play(steps, f + 1, {f});
            ASSERT_EQ(stepped.watched.size(), 1u);
            const Moment& then = kept[kept.size() - 1 - static_cast<size_t>(back)];
            EXPECT_EQ(stepped.watched[0].hash, then.hash)
                << "frame " << f << ", " << back << " back: not the game of frame " << then.frame;
            EXPECT_EQ(stepped.watched[0].dump, then.dump) << "frame " << f << ", " << back;
        }
    }
}

TEST_F(RollbackStoryTest, AStepBackNeverCrossesTheSaveOrLoadScreenBehindIt) {
    const Played plain = play("", kStoryFrames, {}, Points::Dumped);
    // Frames where a page or menu waits with points kept since a stop: before the oldest of
    // them none was kept, though some had been earlier.
    std::vector<long> afterStops;
    for (long f : standingFrames(plain, 1)) {
        const long since = plain.pointsAt[f].front().frame;
        bool keptEarlier = false;
        for (long e = 0; e < since && !keptEarlier; ++e) keptEarlier = !plain.pointsAt[e].empty();
        if (keptEarlier && plain.pointsAt[since - 1].empty()) afterStops.push_back(f);
    }
    ASSERT_GE(afterStops.size(), 2u) << "the story passes the save and the load screen";
    for (long f : {afterStops.front(), afterStops.back()}) {
        const Played stepped = play(std::to_string(f) + " wheel 50\n", f + 1, {f});
        ASSERT_EQ(stepped.watched.size(), 1u);
        EXPECT_EQ(stepped.watched[0].hash, plain.pointsAt[f].front().hash) << "frame " << f;
    }
}

}  // namespace
