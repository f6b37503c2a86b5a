// A load from inside the game against a load at start-up of the same save: from the load on,
// the same input must lead both the same way, whatever the game that ran before had done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/scenario_state.h"
#include "msgwin/list_window.h"
#include "msgwin/scene_record.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "platform/host/windows_paths.h"
#include "platform/platform.h"
#include "script/places.h"
#include "shell/run/command_line.h"
#include "shell/window/app.h"
#include "state/dump_text.h"
#include "support/scratch_folder.h"
#include "support/scratch_home.h"

namespace {

namespace fs = std::filesystem;

// The first morning's messages read, then at 09:00 in the room (place 15): 系统, 存档, yes to
// the first slot, its notice; the command menu is back on 系统.
constexpr const char* kSaveAtNine =
    "30 click\n50 click\n70 click\n90 click\n110 click\n130 click\n150 click\n"
    "200 key DOWN\n210 key DOWN\n220 key DOWN\n230 key DOWN\n240 key RETURN\n"
    "280 key RETURN\n320 click\n360 click\n";
// 移动, the first area (新元町), its second place (12, the shopping street), its notice.
constexpr const char* kToTheShoppingStreet =
    "400 key UP\n410 key RETURN\n460 key RETURN\n500 key DOWN\n510 key RETURN\n560 click\n";
// 睡觉 and its message; day 6's morning: the place, the alarm, the radio's two lines.
constexpr const char* kSleepToDaySix =
    "400 key UP\n410 key UP\n420 key RETURN\n"
    "460 click\n500 click\n540 click\n580 click\n620 click\n";
// The commands wherever the player is: 系统, 读档, the prompt, the first file, its notice.
std::string loadTheSave(int at) {
    std::string lines;
    for (const char* event : {"key DOWN", "key DOWN", "key DOWN", "key DOWN", "key RETURN"}) {
        lines += std::to_string(at) + " " + event + "\n";
        at += 10;
    }
    return lines + std::to_string(at + 30) + " key DOWN\n" + std::to_string(at + 40) +
           " key RETURN\n" + std::to_string(at + 80) + " click\n" + std::to_string(at + 120) +
           " click\n" + std::to_string(at + 160) + " click\n";
}
// Both games are settled in the loaded day by then; the input after the load starts here.
constexpr long kAfterLoad = 1100;

struct Case {
    const char* name;
    std::string beforeLoad;  // from a new game with guide 0 to the load screen's last notice
    long flag300At;          // the frame at which the game that runs sets flag 300; 0: never
    std::string afterLoad;   // frames counted from kAfterLoad
    long frames;             // after kAfterLoad
    // What the loaded game shows at the end: the clock, the seen record's entries, and
    // whether the list on screen is area 4's place menu.
    int hour, minute, seen;
    bool areaFourMenu;
};
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

struct Played {
    int status = -1;
    std::string traceFromLoad, dump;
    std::vector<uint16_t> picture;
    int hour = 0, minute = 0, seen = 0;
    std::vector<std::string> rows;  // the list window's items, in UTF-8
    bool place30Selectable = false;
};

long flag300Frame = 0;

// Where the wait icon sits in the bitmap (rows bottom-up).
struct {
    int x, y, size;
} constexpr kWaitIcon{564, 24, 32};

class LoadInGameTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_STORY_MEDIUM))
            << VM_STORY_MEDIUM << ": the story's medium is built by the shared_media test";
        work_ = testing_support::makeScratchFolder("vm_load_in_game");
        cwd_ = fs::current_path();
    }
    void TearDown() override {
        platform::headless::setFrameObserver(nullptr);
        if (!cwd_.empty()) fs::current_path(cwd_);
        if (!work_.empty()) fs::remove_all(work_);
    }

    // One run in the same folders each time (the trace names the medium's paths); with a slot,
    // it starts from the save kept by the run before.
    Played play(const std::string& input, long frames, int loadSlot) {
        fs::remove_all(home_.config());
        fs::remove_all(home_.data());
        platform::resetWindowsPaths();
        fs::current_path(work_);
        if (loadSlot >= 0) fs::copy(game() / "install" / "SaveData", work_ / "kept");
        fs::remove_all(game());
        fs::create_directories(game() / "install");
        fs::copy(VM_STORY_MEDIUM, game() / "medium", fs::copy_options::recursive);
        if (loadSlot >= 0)
            fs::rename(work_ / "kept", game() / "install" / "SaveData");
        else
            fs::create_directories(game() / "install" / "SaveData");
        fs::current_path(game() / "medium");
        platform::headless::reset();
        std::ofstream(work_ / "input.txt") << input;

        shell::CommandLine cl;
        cl.platform.headless = true;
        cl.platform.frames = frames;
        cl.platform.inputFile = (work_ / "input.txt").string();
        cl.traceFile = (work_ / "trace.txt").string();
        cl.dumpStateFile = (work_ / "dump.json").string();
        cl.sourceDir = ".";
        cl.installDir = "../install";
        cl.newGame = loadSlot < 0;
        cl.newGameGuide = 0;
        cl.loadSlot = loadSlot;
        Played run;
        run.status = shell::runApplication(cl);
        const std::string trace = testing_support::readFile(cl.traceFile);
        const size_t load = trace.rfind("afterLoad()");
        if (load != std::string::npos) run.traceFromLoad = trace.substr(load);
        run.dump = state_test::withoutMemoryReadings(testing_support::readFile(cl.dumpStateFile));
        // The screen as the next paint shows it (a fade's presents are the frames of the fade),
        // without the wait icon: its three frames cycle on through the whole run, so its phase
        // tells how long the run has waited, not what the save holds.
        const uint16_t* bits = platform::screenBits();
        run.picture.assign(bits, bits + platform::kScreenPixels);
        for (int y = kWaitIcon.y; y < kWaitIcon.y + kWaitIcon.size; ++y)
            for (int x = kWaitIcon.x; x < kWaitIcon.x + kWaitIcon.size; ++x)
                run.picture[size_t(y * platform::kScreenWidth + x)] = 0;
        const auto& list = msgwin::listWindow();
        for (int i = 0; i < list.count; ++i)
            run.rows.push_back(platform::gameTextToUtf8(list.items[size_t(i)].data()));
        run.hour = core::getWork(core::kWorkHour);
        run.minute = core::getWork(core::kWorkMinute);
        run.seen = msgwin::sceneRecord().count;
        run.place30Selectable = script::placeSelectable(30) == 1;
        return run;
    }

    fs::path game() const { return work_ / "game"; }

    testing_support::ScratchHome home_;
    fs::path work_, cwd_;
};

// The line at which two traces part, with the one after it, for the failure message.
std::string parting(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
    return "\"" + a.substr(from, 80) + "\" / \"" + b.substr(from, 80) + "\"";
}

std::string shifted(const std::string& lines, long by) {
    std::string out;
    size_t at = 0;
    while (at < lines.size()) {
        const size_t end = lines.find('\n', at);
        const std::string line = lines.substr(at, end - at);
        const size_t blank = line.find(' ');
        out += std::to_string(std::stol(line.substr(0, blank)) + by) + line.substr(blank) + "\n";
        at = end + 1;
    }
    return out;
}

TEST_P(LoadInGameTest, TheLoadedGameGoesAsALoadAtStartUpOfTheSameSave) {
    const Case& c = GetParam();
    flag300Frame = c.flag300At;
    platform::headless::setFrameObserver([](long frame) {
        if (flag300Frame && frame == flag300Frame) core::setFlag(script::kFlagPlace30Open, 1);
    });
    const long frames = kAfterLoad + c.frames;
    const Played inGame = play(c.beforeLoad + shifted(c.afterLoad, kAfterLoad), frames, -1);
    platform::headless::setFrameObserver(nullptr);
    const Played atStart = play(shifted(c.afterLoad, kAfterLoad), frames, 0);

    EXPECT_EQ(inGame.status, 0);
    EXPECT_EQ(atStart.status, 0);
    ASSERT_FALSE(inGame.traceFromLoad.empty()) << "the game that ran never loaded";
    EXPECT_TRUE(inGame.traceFromLoad == atStart.traceFromLoad)
        << "the traces part at " << parting(inGame.traceFromLoad, atStart.traceFromLoad);
    EXPECT_EQ(inGame.dump, atStart.dump);
    EXPECT_TRUE(inGame.picture == atStart.picture) << "the pictures differ";
    EXPECT_EQ(inGame.place30Selectable, atStart.place30Selectable);
    EXPECT_EQ(inGame.hour, c.hour);
    EXPECT_EQ(inGame.minute, c.minute);
    EXPECT_EQ(inGame.seen, c.seen);
    if (c.areaFourMenu) {
        EXPECT_EQ(inGame.rows, (std::vector<std::string>{"樱亭", "五月雨神社", "高级住宅区",
                                                         "黄昏时刻", "返回地图"}));
        EXPECT_FALSE(inGame.place30Selectable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Saves, LoadInGameTest,
    ::testing::Values(
        // The place's notice, 查看 and its message: one hour from the loaded 09:00.
        Case{"a_look_after_moving",
             std::string(kSaveAtNine) + kToTheShoppingStreet + loadTheSave(600), 0,
             "0 click\n40 key RETURN\n80 click\n", 160, 10, 0, 1, false},
        // The same after a night: the first scene's end must not take the loaded day for a
        // change of day and empty the seen record.
        Case{"a_day_five_save_on_day_six",
             std::string(kSaveAtNine) + kSleepToDaySix + loadTheSave(680), 0,
             "0 click\n40 key RETURN\n80 click\n", 160, 10, 0, 1, false},
        // Flag 300 set after the save and place 30 opened by the map; the loaded game has
        // flag 300 clear: its map of area 4 (山手町) offers no place 30.
        Case{"place_30_opened_after_the_save",
             std::string(kSaveAtNine) + kToTheShoppingStreet + loadTheSave(600), 380,
             "0 click\n40 key DOWN\n50 key DOWN\n60 key DOWN\n70 key RETURN\n"
             "120 key DOWN\n130 key DOWN\n140 key DOWN\n150 key RETURN\n",
             240, 9, 0, 1, false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
