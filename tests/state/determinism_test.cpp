// The whole game, played from the logo to its endings, run twice over from restored snapshots:
// a record left out of the state registry shows up as a replay that goes another way.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "platform/headless/headless.h"
#include "shell/run/command_line.h"
#include "shell/run/dump_state.h"
#include "shell/window/app.h"
#include "state/dump_text.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using enum core::GameMode;

// Plays recorded input through the whole application and checks that stretches of it run
// identically twice. The backend calls the observer at each frame, which hands it to
// `Replays::onFrame`; that takes a snapshot, lets a window of frames run, restores the snapshot
// and lets the same frames run again. `beginPass` and `endPass` bracket each run and collect its
// traces, calls, hashes and picture into a `Pass`, and `compare` sets the two side by side.
// Differences are gathered as text and reported once the application has returned.
std::string readFrom(const fs::path& path, std::streamoff offset) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one run of the frames after a checkpoint left behind.
struct Pass {
    std::string trace;
    std::vector<std::string> soundCalls, dialogs;
    uint64_t hash = 0;
    // Digests by record name, used to say which record went astray when the whole hash differs.
    std::map<std::string, uint64_t> recordHashes;
    std::string dump;
    std::vector<uint16_t> picture;
};

// A new hasher for each record keeps its digest independent of the records hashed before it.
uint64_t recordHash(const core::StateRecord& r) {
    core::StateHasher h;
    r.hashLive(h);
    return h.digest();
}

// Checkpoints along a playthrough: at the first frame of every mode not yet checked and every
// `spacing` frames, the game is copied, runs `window` frames, is restored and runs them again.
struct Replays {
    fs::path trace, dumpFile;
    // The saves are the world outside the game: a save written by the first run is taken back
    // before the second, as the game's own state is.
    fs::path saves, savesAtStart;
    long frames = 0, spacing = 0, window = 0;

    enum class Phase { Playing, First, Second } phase = Phase::Playing;
    // `nextCheck` holds back only modes already checked; a new mode gets its checkpoint at once.
    // `end` is the frame at which both passes stop.
    long nextCheck = 0, end = 0;
    core::GameSnapshot start;
    uint64_t startHash = 0;
    std::streamoff traceStart = 0;
    Pass first;

    std::set<int> modesChecked;   // where checkpoints were taken
    std::set<int> modesReplayed;  // every mode the replayed frames went through
    int checks = 0;
    // Collected instead of asserted on the spot, so one difference does not hide those of later
    // checkpoints.
    std::vector<std::string> failures;

    // Flushing all streams first makes the file size cover everything traced so far; text still in
    // a buffer would otherwise count as part of this pass.
    void beginPass() {
        std::fflush(nullptr);
        traceStart = fs::file_size(trace);
        platform::headless::soundCalls().clear();
        platform::headless::dialogsShown().clear();
    }

    // Reads the live game, so it has to run before anything is restored. The trace is read from
    // `traceStart` on, which leaves out the frames before the pass.
    Pass endPass() {
        std::fflush(nullptr);
        Pass p;
        p.trace = readFrom(trace, traceStart);
        p.soundCalls = platform::headless::soundCalls();
        p.dialogs = platform::headless::dialogsShown();
        p.hash = core::hashGame();
        for (const core::StateRecord* r : core::stateRecords())
            if (r->scope == core::StateScope::Course)
                p.recordHashes[std::string(r->name)] = recordHash(*r);
        if (!shell::dumpState(dumpFile.string())) failures.push_back("cannot write the state dump");
        p.dump = state_test::withoutMemoryReadings(readFrom(dumpFile, 0));
        p.picture = platform::headless::lastPresent();
        return p;
    }

    void compare(const Pass& a, const Pass& b, long at, int mode) {
        std::ostringstream where;
        where << "frames " << at << " to " << end << " (mode " << mode << "): ";
        std::string differing;
        // Both passes walk the same registry, so each name of `a` is also in `b` and `at` finds
        // it.
        for (const auto& [name, hash] : a.recordHashes)
            if (b.recordHashes.at(name) != hash) differing += " " + name;
        if (a.hash != b.hash)
            failures.push_back(where.str() + "the state differs; records:" + differing);
        if (a.trace != b.trace) {
            size_t i = 0;
            while (i < a.trace.size() && i < b.trace.size() && a.trace[i] == b.trace[i]) ++i;
            const size_t from =
                a.trace.rfind('\n', i) == std::string::npos ? 0 : a.trace.rfind('\n', i) + 1;
            failures.push_back(where.str() + "the trace differs from: \"" +
                               a.trace.substr(from, 120) + "\" / \"" + b.trace.substr(from, 120) +
                               "\"");
        }
        if (a.soundCalls != b.soundCalls)
            failures.push_back(where.str() + "the sound calls differ");
        if (a.dialogs != b.dialogs) failures.push_back(where.str() + "the dialogs differ");
        if (a.dump != b.dump) failures.push_back(where.str() + "the dumped states differ");
        if (a.picture != b.picture) failures.push_back(where.str() + "the pictures differ");
    }

    // A checkpoint at frame 900 with a window of 300 runs to 1200, goes back and runs to 1200
    // again; play then simply continues from the second pass, and the next spaced checkpoint is
    // due at 1800.
    void onFrame(long frame) {
        const int mode = core::getMode();
        switch (phase) {
            case Phase::Playing:
                // A window must end before the last frame of the run: with 1000 frames and a
                // window of 300, frame 699 is the last that can start one.
                if (frame + window >= frames) return;
                if (frame < nextCheck && modesChecked.count(mode)) return;
                modesChecked.insert(mode);
                start = core::snapshotGame();
                startHash = core::hashGame();
                // Compared before any frame runs, so an incomplete copy is told apart from a
                // replay that drifts.
                if (core::hashSnapshot(start) != startHash)
                    failures.push_back("frame " + std::to_string(frame) +
                                       ": a snapshot hashes otherwise than the game it copied");
                platform::headless::markReplayPoint();
                // The copy of the previous checkpoint goes first: `fs::copy` without an overwrite
                // option fails on files that already exist.
                fs::remove_all(savesAtStart);
                fs::copy(saves, savesAtStart, fs::copy_options::recursive);
                end = frame + window;
                // Comes last, after the hashing and copying, so the pass records only what the
                // frames themselves do.
                beginPass();
                phase = Phase::First;
                return;
            case Phase::First:
                if (frame != end) return;
                // Taken before `restoreGame`, which replaces the very state that `endPass` hashes
                // and dumps.
                first = endPass();
                core::restoreGame(start);
                if (core::hashGame() != startHash)
                    failures.push_back("frame " + std::to_string(frame) +
                                       ": the restored game hashes otherwise than its snapshot");
                // Takes the backend back to its mark as well; the second pass waits for the same
                // `end`, so the frames have to be counted from the checkpoint again.
                platform::headless::replayFromMark();
                fs::remove_all(saves);
                fs::copy(savesAtStart, saves, fs::copy_options::recursive);
                beginPass();
                phase = Phase::Second;
                return;
            case Phase::Second:
                // Noted at each replayed frame, so a mode that is entered and left within a window
                // counts too.
                modesReplayed.insert(mode);
                if (frame != end) return;
                // `end - window` is the checkpoint's frame, while `mode` is the one reached at the
                // end of the window.
                compare(first, endPass(), end - window, mode);
                ++checks;
                nextCheck = frame + spacing;
                phase = Phase::Playing;
                return;
        }
    }
};

// Lets the observer, which captures nothing, reach the `Replays` on the test's stack. It is set
// before the observer and cleared after the observer is removed.
Replays* replays = nullptr;

// A recorded playthrough of the demo story: its input files (one after the other; none for
// the attract loop), below the source folder, and the frames it runs.
struct Playthrough {
    const char* name;
    long frames;
    std::vector<const char*> inputs;
    std::set<int> modes;  // the screens it passes through, each of which must be replayed
};
// GoogleTest prints a parameter through this operator, so messages show the name.
std::ostream& operator<<(std::ostream& out, const Playthrough& p) { return out << p.name; }

class DeterminismTest : public ::testing::TestWithParam<Playthrough> {
protected:
    // A failed assertion leaves `SetUp` early with `work_` and `home_` still empty, which is why
    // `TearDown` tests both.
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_STORY_MEDIUM))
            << VM_STORY_MEDIUM << ": the story's medium is built by the shared_media test";
        work_ = testing_support::makeScratchFolder("vm_determinism");
        fs::copy(VM_STORY_MEDIUM, work_ / "medium", fs::copy_options::recursive);
        // Has to exist from the start, since the first checkpoint copies it even if nothing has
        // been saved.
        fs::create_directories(work_ / "install" / "SaveData");
        home_ = fs::current_path();
        fs::current_path(work_ / "medium");
        core::resetGame();
        platform::headless::reset();
    }
    void TearDown() override {
        platform::headless::setFrameObserver(nullptr);
        replays = nullptr;
        if (!home_.empty()) fs::current_path(home_);
        if (!work_.empty()) fs::remove_all(work_);
    }

    fs::path work_, home_;
};

TEST_P(DeterminismTest, EveryCheckpointReplaysTheSameWayFromItsRestoredSnapshot) {
    const auto& [name, frames, inputs, modes] = GetParam();
    std::string input;
    for (const char* file : inputs) input += readFrom(fs::path(VM_SOURCE_DIR) / file, 0);
    Replays r;
    r.trace = work_ / "trace.txt";
    r.dumpFile = work_ / "dump.json";
    r.saves = work_ / "install" / "SaveData";
    r.savesAtStart = work_ / "saves_at_checkpoint";
    r.frames = frames;
    r.spacing = 600;
    r.window = 300;
    replays = &r;
    platform::headless::setFrameObserver([](long frame) { replays->onFrame(frame); });

    shell::CommandLine cl;
    cl.platform.headless = true;
    cl.platform.frames = frames;
    if (!input.empty()) {
        cl.platform.inputFile = (work_ / "input.txt").string();
        // The temporary stream closes at the end of the statement, so the input is complete on
        // disk before the application opens it.
        std::ofstream(cl.platform.inputFile) << input;
    }
    // The same file as `r.trace`, whose size and tail the passes read while the application is
    // still writing it.
    cl.traceFile = r.trace.string();
    // Both folders are relative to the scratch medium, the current folder since `SetUp`;
    // `../install` is thus the one whose saves `r.saves` names.
    cl.sourceDir = ".";
    cl.installDir = "../install";
    EXPECT_EQ(shell::runApplication(cl), 0);

    for (const auto& failure : r.failures) ADD_FAILURE() << name << ": " << failure;
    // From one spaced checkpoint to the next are 300 replayed frames and 600 played ones. The
    // attract run of 3000 frames must therefore reach 3000 / 900 = 3 checks; checkpoints at new
    // modes can add more.
    EXPECT_GE(r.checks, frames / (r.spacing + r.window));
    // The playthroughs pass through these screens; each was replayed.
    for (int mode : modes) EXPECT_TRUE(r.modesReplayed.count(mode)) << name << ": mode " << mode;
}

// The lambda's result becomes part of the test's name, so a playthrough's name may hold only
// letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Playthroughs, DeterminismTest,
    ::testing::Values(
        Playthrough{"attract", 3000, {}, {Logo, Opening, TitleCard}},
        Playthrough{"options", 1000, {"tests/state/options.txt"}, {Day, Options, WaitReturn}},
        Playthrough{"summer_over",
                    3200,
                    {"tests/e2e/story/summer_over.txt"},
                    {TitleMenu, NewGameQuestions, Day, WaitIcon, SaveScreen, LoadScreen, WaitReturn,
                     EndingCredits}},
        Playthrough{"bridge", 2600, {"tests/e2e/story/bridge.txt"}, {Day, Idle}},
        Playthrough{"festival_c",
                    16000,
                    {"tests/e2e/story/festival_c.txt"},
                    {Day, EndingCreditsFinale, WaitClickReturn, Finale, Finished}},
        Playthrough{"test_mode",
                    16400,
                    {"tests/e2e/story/festival_a_test_mode.txt", "tests/state/test_screens.txt"},
                    {Finale, TestMenu, MusicTest, VoiceGroupTest, VoicePlayer, SoundTest, CharaTest,
                     EventTest}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
