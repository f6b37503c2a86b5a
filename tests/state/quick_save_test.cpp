// Quick save and quick load over the demo story: the registry's byte form brings every record
// back, a quick load of a page runs on as the run from that page did, and a file of another
// version or medium, or a damaged one, is refused and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/state_registry.h"
#include "platform/headless/headless.h"
#include "shell/comforts/parts.h"
#include "shell/comforts/quick_save_file.h"
#include "state/story_run.h"
#include "support/scratch_home.h"

namespace {

namespace fs = std::filesystem;
namespace comforts = shell::comforts;

constexpr long kStoryFrames = 3200;
constexpr const char* kStoryInput = "tests/e2e/story/summer_over.txt";

struct Line {
    long frame;
    std::string text;  // the whole line
};

std::vector<Line> inputLines(const std::string& input) {
    std::vector<Line> lines;
    std::istringstream in(input);
    for (std::string line; std::getline(in, line);) {
        long frame = -1;
        std::istringstream(line) >> frame;
        if (frame >= 0) lines.push_back({frame, line});
    }
    return lines;
}

// The line's event at another frame.
std::string at(long frame, const Line& line) {
    return std::to_string(frame) + line.text.substr(line.text.find(' '));
}

// The trace from the first line that starts with mark on (that line left out).
std::string traceAfter(const std::string& trace, const std::string& mark) {
    const size_t from = trace.find("\n" + mark);
    if (from == std::string::npos) return "no line " + mark;
    const size_t next = trace.find('\n', from + 1);
    return next == std::string::npos ? std::string{} : trace.substr(next + 1);
}

struct Played {
    std::string trace, dump;
    std::vector<bool> atPage;  // a page or menu of the day waited after the frame
    uint64_t lastHash = 0;     // the whole game, the screen with it, after the last frame
};

std::function<void(long)> onFrame;
void callOnFrame(long frame) { onFrame(frame); }

class QuickSaveStoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_STORY_MEDIUM))
            << VM_STORY_MEDIUM << ": the story's medium is built by the shared_media test";
        folder_ = std::make_unique<state_test::StoryFolder>("vm_quick_save");
        work_ = folder_->work();
        story_ = inputLines(state_test::readText(fs::path(VM_SOURCE_DIR) / kStoryInput));
    }
    void TearDown() override {
        platform::headless::setFrameObserver(nullptr);
        onFrame = nullptr;
        folder_.reset();
    }

    // One run whose player keeps files; only the quick save of the runs before stays in the
    // data folder, and the installation is empty unless the saves of the run before are kept.
    enum class Saves { Fresh, Kept };
    Played play(const std::string& input, long frames, std::function<void(long)> each = {},
                Saves saves = Saves::Fresh) {
        if (saves == Saves::Fresh) fs::remove_all(work_ / "install");
        const fs::path kept = work_ / "quick.sav";
        const fs::path file = fs::path(home_.data()) / "velmoranth" / "quick.sav";
        if (fs::exists(file)) fs::copy_file(file, kept, fs::copy_options::overwrite_existing);
        fs::remove_all(home_.config());
        fs::remove_all(home_.data());
        if (fs::exists(kept)) {
            fs::create_directories(file.parent_path());
            fs::rename(kept, file);
        }
        core::resetGame();
        platform::headless::reset();
        platform::headless::keepSettings(true);
        Played run;
        onFrame = [&](long frame) {
            run.atPage.push_back(comforts::dayMessageWaiting() || comforts::menuShown());
            run.lastHash = core::hashGame();
            if (each) each(frame);
        };
        platform::headless::setFrameObserver(callOnFrame);
        const state_test::StoryRun ran = state_test::runStory(work_, input, frames);
        platform::headless::setFrameObserver(nullptr);
        platform::headless::keepSettings(false);
        run.trace = ran.trace;
        run.dump = ran.dump;
        return run;
    }

    std::string story() const {
        std::string all;
        for (const Line& l : story_) all += l.text + "\n";
        return all;
    }

    bool inputAt(long frame) const {
        for (const Line& l : story_)
            if (l.frame == frame) return true;
        return false;
    }

    // Frames at which a page or menu has waited for two frames with no input on the way.
    std::vector<long> standingPages(const Played& run) const {
        std::vector<long> frames;
        for (long f = 2; f < static_cast<long>(run.atPage.size()); ++f)
            if (run.atPage[f] && run.atPage[f - 1] && run.atPage[f - 2] && !inputAt(f) &&
                !inputAt(f - 1))
                frames.push_back(f);
        return frames;
    }

    testing_support::ScratchHome home_;
    std::unique_ptr<state_test::StoryFolder> folder_;
    fs::path work_;
    std::vector<Line> story_;
};

TEST_F(QuickSaveStoryTest, EveryCourseRecordComesBackWholeFromItsBytesMidScene) {
    const Played plain = play(story(), kStoryFrames);
    // Every 97 frames, through scenes, menus, the save and load screens and the endings, the
    // game goes through its byte form and on from what was read: the run must not notice.
    long rounds = 0;
    core::GameSnapshot start;
    const Played rewritten = play(story(), kStoryFrames, [&](long frame) {
        if (frame == 0) start = core::snapshotGame();
        if (frame % 97 != 0) return;
        const core::GameSnapshot snapshot = core::snapshotGame();
        std::string why;
        const std::string bytes = core::writeSnapshot(snapshot, why);
        ASSERT_FALSE(bytes.empty()) << "frame " << frame << ": " << why;
        auto read = core::readSnapshot(
            {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, why);
        ASSERT_TRUE(read) << "frame " << frame << ": " << why;
        EXPECT_EQ(core::hashSnapshot(*read), core::hashSnapshot(snapshot)) << "frame " << frame;
        // Through the game as it was at the start, so that nothing of now is left in place.
        const uint64_t before = core::hashGame();
        core::restoreGame(start);
        ASSERT_TRUE(frame == 0 || core::hashGame() != before) << "frame " << frame;
        core::restoreGame(*read);
        EXPECT_EQ(core::hashGame(), before) << "frame " << frame;
        ++rounds;
    });
    EXPECT_GE(rounds, 30);
    EXPECT_EQ(rewritten.trace, plain.trace);
    EXPECT_EQ(rewritten.dump, plain.dump);
}

TEST_F(QuickSaveStoryTest, AQuickLoadOfAPageRunsOnAsTheRunThatWentOnFromIt) {
    const Played plain = play(story(), kStoryFrames);
    const std::vector<long> pages = standingPages(plain);
    ASSERT_GE(pages.size(), 20u);
    // Saved at pages spread over the story, each loaded in a new run at an earlier page.
    for (size_t pick = 1; pick <= 3; ++pick) {
        const long save = pages[pick * (pages.size() - 1) / 4];
        const long load = pages[(pick - 1) * (pages.size() - 1) / 4];
        std::string wentOn, loaded;
        for (const Line& l : story_) {
            if (l.frame <= save) wentOn += l.text + "\n";
            if (l.frame <= load) loaded += l.text + "\n";
        }
        wentOn += std::to_string(save) + " key F5\n";
        loaded += std::to_string(load) + " key F9\n";
        for (const Line& l : story_)
            if (l.frame > save) {
                wentOn += l.text + "\n";
                loaded += at(l.frame - save + load, l) + "\n";
            }
        const long frames = kStoryFrames - save + load;
        const Played a = play(wentOn, kStoryFrames);
        ASSERT_NE(a.trace.find("\nquick save: "), std::string::npos) << "frame " << save;
        // The run that loads finds on disk the slots the run from the page saved, as the
        // player who saved both would.
        const Played b = play(loaded, frames, {}, Saves::Kept);
        ASSERT_NE(b.trace.find("\nquick load: "), std::string::npos) << "frame " << load;
        const std::string wentOnTrace = traceAfter(a.trace, "quick save: ");
        EXPECT_GT(std::count(wentOnTrace.begin(), wentOnTrace.end(), '\n'), 100);
        EXPECT_EQ(traceAfter(b.trace, "quick load: "), wentOnTrace)
            << "saved at frame " << save << ", loaded at frame " << load;
        EXPECT_EQ(b.lastHash, a.lastHash) << "saved at frame " << save;
        EXPECT_EQ(b.dump, a.dump) << "saved at frame " << save << ", loaded at frame " << load;
    }
}

// A file that is not this build's, this medium's or whole: F9 says which, in the title, and
// the game goes on as if it had not been pressed.
TEST_F(QuickSaveStoryTest, AFileOfAnotherVersionOrMediumOrDamagedIsRefusedAndChangesNothing) {
    const Played plain = play(story(), kStoryFrames);
    const std::vector<long> pages = standingPages(plain);
    ASSERT_GE(pages.size(), 20u);
    const long save = pages[pages.size() / 4], load = pages[pages.size() / 2];
    const fs::path file = fs::path(home_.data()) / "velmoranth" / "quick.sav";
    using Damage = std::function<void(std::string&)>;
    const auto patch = [](size_t at) {
        return [at](std::string& bytes) { bytes[at] = char(bytes[at] ^ 0x5A); };
    };
    const struct {
        const char* what;
        Damage damage;
        const char* note;
    } cases[] = {
        {"another version", patch(4), "快速存档属于其他版本，未读取"},
        {"records of another build", patch(8), "快速存档属于其他版本，未读取"},
        {"another medium", patch(16), "快速存档属于其他光盘，未读取"},
        {"a changed record", [](std::string& b) { b[b.size() / 2] ^= 1; }, "快速存档已损坏，未读取"},
        {"cut short", [](std::string& b) { b.resize(b.size() - 9); }, "快速存档已损坏，未读取"},
        {"not a quick save", [](std::string& b) { b = "[Velmoranth]\nMusic=1\n"; },
         "快速存档已损坏，未读取"},
        {"no file", [](std::string&) {}, "没有快速存档"},
    };
    std::string input;
    for (const Line& l : story_) input += l.text + "\n";
    const std::string saved = input + std::to_string(save) + " key F5\n";
    const Played unloaded = play(saved, kStoryFrames);
    for (const auto& c : cases) {
        std::string refusalTrace;
        const Played refused = play(saved + std::to_string(load) + " key F9\n", kStoryFrames,
                                    [&](long frame) {
                                        if (frame != load - 1) return;
                                        std::string bytes = state_test::readText(file);
                                        ASSERT_GT(bytes.size(), 64u);
                                        c.damage(bytes);
                                        std::ofstream(file, std::ios::binary) << bytes;
                                        if (std::string(c.what) == "no file") fs::remove(file);
                                    });
        const std::vector<std::string>& notes = platform::headless::titleNotes();
        EXPECT_NE(std::find(notes.begin(), notes.end(), c.note), notes.end()) << c.what;
        const size_t line = refused.trace.find("\nquick load: ");
        ASSERT_NE(line, std::string::npos) << c.what;
        std::string rest = refused.trace;
        rest.erase(line + 1, rest.find('\n', line + 1) - line);
        EXPECT_EQ(rest, unloaded.trace) << c.what;
        EXPECT_EQ(refused.dump, unloaded.dump) << c.what;
        EXPECT_EQ(refused.lastHash, unloaded.lastHash) << c.what;
    }
}

// Switched off, F5 and F9 write and read nothing, and the run is the run without them.
TEST_F(QuickSaveStoryTest, SwitchedOffTheKeysDoNothing) {
    const std::string off = "0 command " + std::to_string(comforts::kCmdQuickSaveSwitch) + "\n";
    const Played plain = play(off + story(), kStoryFrames);
    const std::vector<long> pages = standingPages(plain);
    ASSERT_GE(pages.size(), 20u);
    const Played pressed = play(off + story() + std::to_string(pages[3]) + " key F5\n" +
                                    std::to_string(pages[10]) + " key F9\n",
                                kStoryFrames);
    EXPECT_FALSE(fs::exists(fs::path(home_.data()) / "velmoranth" / "quick.sav"));
    EXPECT_EQ(pressed.trace, plain.trace);
    EXPECT_EQ(pressed.dump, plain.dump);
    EXPECT_EQ(pressed.lastHash, plain.lastHash);
}

}  // namespace
