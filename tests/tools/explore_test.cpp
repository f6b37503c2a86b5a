// vmtool explore on a story of known shape (a loop, a key that opens the ending, a branch
// into a missing pack, a scene nothing names): its exact report, and every --input file it
// writes replayed to what the report says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "explore_replay.h"
#include "explore_report.h"
#include "explore_walk.h"
#include "graph_story.h"
#include "subcommand.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace vmtool::explore;

// Every file of a folder with its size and time of writing.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> listing(const fs::path& folder) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[e.path().string()] = {e.file_size(), e.last_write_time()};
    return files;
}

class ExploreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_DEMO_MEDIUM)) << "built by the shared_media test";
        work_ = testing_support::makeScratchFolder("vm_explore");
        fs::copy(VM_DEMO_MEDIUM, work_ / "medium", fs::copy_options::recursive);
        ASSERT_EQ(vmtool::runScenario({"build", shapes().string(), (work_ / "medium").string()}),
                  0);
        // The drawer's scene is in guide A's pack, which this medium lacks.
        ASSERT_TRUE(fs::remove(work_ / "medium" / "SYSTEM" / "SC_A.DAT"));
    }
    void TearDown() override {
        if (!work_.empty()) fs::remove_all(work_);
    }
    static fs::path shapes() { return fs::path(VM_SOURCE_DIR) / "tests/tools/explore_shapes"; }
    WalkStart start() const { return {(work_ / "medium").string(), (work_ / "walk").string(), 0}; }

    fs::path work_;
};

TEST_F(ExploreTest, TheStoryOfKnownShapeGivesItsExactReport) {
    const auto before = listing(work_ / "medium");
    const WalkResult r = walk(start(), WalkLimits{});
    EXPECT_EQ(listing(work_ / "medium"), before) << "the walk wrote into the medium";

    ASSERT_EQ(r.endings.size(), 1u);
    const Ending& e = r.endings.begin()->second;
    EXPECT_EQ(e.code, -2);
    EXPECT_EQ(e.w47, 4);
    // The walk's first way there, items tried in their order: the look (the first item),
    // the key (one down from the look), then the door (one further down).
    EXPECT_EQ(inputScript(e.input),
              "1 click\n5 key RETURN\n8 click\n12 key DOWN\n15 key RETURN\n18 click\n"
              "22 key DOWN\n25 key RETURN\n");
    EXPECT_EQ(e.frame, 28);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].kind, Problem::Fatal);
    EXPECT_EQ(r.problems[0].message, "File Not Found SA000A.MSG");
    EXPECT_EQ(inputScript(r.problems[0].input),
              "1 click\n5 key DOWN\n8 key DOWN\n11 key DOWN\n14 key RETURN\n");
    EXPECT_EQ(sceneNames(r.scenes), (std::set<std::string>{"SH000", "SM000"}));
    // The room's menu in its states: without and with the key, as the items that come back
    // to it leave its script; the look and the locked door come back to a state their path
    // passed, and the key found again to one another path passed.
    EXPECT_EQ(r.states, 14);
    EXPECT_EQ(r.distinct, 5);
    EXPECT_EQ(r.loops, 6);
    EXPECT_EQ(r.cutByDays + r.cutAtSystem + r.cutByTime, 0);

    const std::vector<GuideWalk> walks{{0, r}};
    const std::vector<std::string> inputs = writeInputs(walks, (work_ / "inputs").string());
    std::ostringstream summary;
    writeSummary(summary, walks, {"SA000A", "SH000", "SJ000", "SM000"}, inputs);
    EXPECT_EQ(summary.str(),
              "guide 0: fatal exit: File Not Found SA000A.MSG (frame 16): " + inputs[1] + "\n"
              "scenes never loaded: SA000A SJ000\n"
              "guide 0: EXIT -2, W47 = 4 at frame 28: " + inputs[0] + "\n"
              "guide 0: 2 scenes, 14 states, 5 distinct, 6 loops; cut: 0 by the days, 0 at the "
              "system screens, 0 by the time or states; " + std::to_string(r.frames) + " frames\n");
}

TEST_F(ExploreTest, TheJsonResultMarksTheStorysMapWithTheScenesTheWalkLoaded) {
    const WalkResult r = walk(start(), WalkLimits{});
    const std::vector<GuideWalk> walks{{0, r}};
    const std::vector<std::string> inputs = writeInputs(walks, (work_ / "inputs").string());
    std::ostringstream json;
    writeJson(json, walks, {"SA000A", "SH000", "SJ000", "SM000"}, inputs);
    vmtool::StoryExplored explored;
    std::string problem;
    ASSERT_TRUE(vmtool::parseExplored(json.str(), explored, problem)) << problem;
    EXPECT_EQ(explored.reached, (std::set<std::string>{"SH000", "SM000"}));
    EXPECT_TRUE(explored.taken.empty());
}

TEST_F(ExploreTest, EveryInputItWritesReplaysToWhatItReported) {
    const WalkResult r = walk(start(), WalkLimits{});
    const std::vector<std::string> inputs =
        writeInputs({{0, r}}, (work_ / "inputs").string());
    ASSERT_EQ(inputs.size(), 2u);
    const std::string medium = (work_ / "medium").string();
    const std::string install = (work_ / "replay").string();

    const std::optional<Outcome> ending = replay(medium, install, 0, inputs[0], 2000);
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->kind, Outcome::Ending);
    EXPECT_EQ(ending->code, -2);
    EXPECT_EQ(ending->w47, 4);

    const std::optional<Outcome> error = replay(medium, install, 0, inputs[1], 2000);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Outcome::Fatal);
    EXPECT_EQ(error->message, "File Not Found SA000A.MSG");

    // Without its last input the ending's way stops short of it.
    std::string shortened;
    {
        std::ifstream in(inputs[0]);
        std::string line;
        std::vector<std::string> lines;
        while (std::getline(in, line)) lines.push_back(line);
        lines.pop_back();
        for (const auto& l : lines) shortened += l + "\n";
    }
    const std::string cut = (work_ / "cut.txt").string();
    std::ofstream(cut) << shortened;
    EXPECT_FALSE(replay(medium, install, 0, cut, 2000));
}

// The demo story's first day for every guide, as far as a bound on its states that fits the
// test run: no path ends in an error, and the day's own scenes (the morning, the opening of
// every cycle, bedtime) are reached.
class ExploreStoryTest : public ::testing::TestWithParam<int> {};

TEST_P(ExploreStoryTest, TheFirstDayOfTheGuidesWalksWithoutAnError) {
    ASSERT_TRUE(fs::is_directory(VM_STORY_MEDIUM)) << "built by the shared_media test";
    const fs::path work = testing_support::makeScratchFolder("vm_explore_story");
    WalkLimits limits;
    limits.days = 1;
    limits.states = 300;
    const WalkResult r = walk({VM_STORY_MEDIUM, (work / "walk").string(), GetParam()}, limits);
    fs::remove_all(work);
    for (const Problem& p : r.problems)
        ADD_FAILURE() << "guide " << GetParam() << ": " << p.message << "\n" << inputScript(p.input);
    EXPECT_EQ(r.distinct, 300);
    const std::set<std::string> scenes = sceneNames(r.scenes);
    for (const char* scene : {"SH000", "SK000", "SM000"}) EXPECT_TRUE(scenes.count(scene)) << scene;
}

INSTANTIATE_TEST_SUITE_P(Guides, ExploreStoryTest, ::testing::Range(0, 7));

}  // namespace
