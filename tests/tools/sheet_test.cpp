// vmtool sheet: a small scene's pages, one per wait and menu on each way through its menu,
// each tile the game's own snapshot of that page at half size, and the sheet and index files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/host/png_reader.h"
#include "platform/host/windows_paths.h"
#include "sheet_pages.h"
#include "shell/run/command_line.h"
#include "shell/window/app.h"
#include "subcommand.h"
#include "support/environment_guard.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Two pages, a menu of two items, and one page behind each item.
constexpr const char* kScript =
    "        BG 0\n        MSG 0\n        MSG 1\n        CMDENT ask\n        MENU\n"
    "ask:    .menu\n        .item 1 left  \"\xE5\xB7\xA6\"\n        .item 1 right "
    "\"\xE5\x8F\xB3\"\n"
    "left:   MSG 2\n        EXIT 0\nright:  MSG 3\n        EXIT 0\n";
// 第一页, 第二页, 左边, 右边
constexpr const char* kMessages =
    "@@ 0\n\xE7\xAC\xAC\xE4\xB8\x80\xE9\xA1\xB5\n@@ 1\n\xE7\xAC\xAC\xE4\xBA\x8C\xE9\xA1\xB5\n"
    "@@ 2\n\xE5\xB7\xA6\xE8\xBE\xB9\n@@ 3\n\xE5\x8F\xB3\xE8\xBE\xB9\n";

// The tests reach each picture by two separate routes, the sheet code and a headless run of the
// game itself, and compare the results. Both routes read the same scene files, which SetUp writes
// afresh for each test.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(VM_DEMO_MEDIUM)) << VM_DEMO_MEDIUM;
        work_ = testing_support::makeScratchFolder("vm_sheet");
        std::ofstream(work_ / "scene.vms") << kScript;
        std::ofstream(work_ / "scene.txt") << kMessages;
    }
    void TearDown() override {
        // The path reset comes before the folder is removed, because snapOf points the
        // configuration and data paths into work_.
        platform::resetWindowsPaths();
        fs::remove_all(work_);
    }

    // Each call names the same scratch folder inside work_, so TearDown removes whatever a run
    // leaves there.
    vmtool::SheetRun run() const { return {VM_DEMO_MEDIUM, work_ / "scratch"}; }

    // The game's own snapshot of a frame, the menus answered as given, decoded.
    platform::RgbaPicture snapOf(const std::vector<int>& choices, long frame) {
        const fs::path home = work_ / "snap_home";
        // Configuration and data start empty for each snapshot, so nothing stored there by one run
        // can change the picture of the next.
        fs::remove_all(home);
        fs::create_directories(home / "config");
        fs::create_directories(home / "data");
        fs::create_directories(work_ / "snap_install" / "SaveData");
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        // The order matters: the variables are set first, then the paths and the headless platform
        // are reset, and only then does the application start.
        platform::resetWindowsPaths();
        platform::headless::reset();
        shell::CommandLine cl;
        cl.platform.headless = true;
        // Frames count from zero, so a snapshot of frame 40 needs a run of 41 frames.
        cl.platform.frames = frame + 1;
        const fs::path png = work_ / "snap.png";
        cl.platform.snaps = {{frame, png.string()}};
        cl.sourceDir = VM_DEMO_MEDIUM;
        cl.installDir = (work_ / "snap_install").string();
        cl.runScript = (work_ / "scene.vms").string();
        cl.autoClick = true;
        cl.choices = choices;
        shell::runApplication(cl);
        return decoded(png);
    }
    // A picture that does not decode is recorded as a failure but still returned, as an empty one.
    // Callers therefore assert the size before they index its pixels.
    static platform::RgbaPicture decoded(const fs::path& png) {
        std::ifstream in(png, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        std::string problem;
        auto picture = platform::decodePng(bytes, problem);
        EXPECT_TRUE(picture) << png << ": " << problem;
        return picture.value_or(platform::RgbaPicture{});
    }

    fs::path work_;
    // The guards are members, so they outlive each test body and TearDown, and cover every setenv
    // that snapOf makes.
    testing_support::EnvironmentGuard config_{"XDG_CONFIG_HOME"};
    testing_support::EnvironmentGuard data_{"XDG_DATA_HOME"};
};

// The screen at half size, each pixel the rounded mean of its 2x2 block.
std::vector<uint8_t> halved(const platform::RgbaPicture& screen) {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < screen.height / 2; ++y)
        for (int x = 0; x < screen.width / 2; ++x)
            for (int c = 0; c < 3; ++c) {
                unsigned sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        sum += screen.rgba[(size_t(2 * y + dy) * size_t(screen.width) +
                                            size_t(2 * x + dx)) *
                                               4 +
                                           size_t(c)];
                // Adding 2 before the division rounds to nearest, halves upwards: 10, 10, 11, 11
                // sum to 42 and give 11, while 10, 10, 10, 11 sum to 41 and give 10. The largest
                // sum is 1020, so the result fits a byte.
                rgb.push_back(uint8_t((sum + 2) / 4));
            }
    return rgb;
}

// Cuts one tile out of the sheet in the order halved uses, row by row with red, green and blue and
// no alpha, so the two vectors can be compared directly.
std::vector<uint8_t> tileIn(const platform::RgbaPicture& sheet, size_t page) {
    const auto [left, top] = vmtool::tileCorner(page);
    std::vector<uint8_t> rgb;
    for (int y = top; y < top + vmtool::kTileHeight; ++y)
        for (int x = left; x < left + vmtool::kTileWidth; ++x)
            for (int c = 0; c < 3; ++c)
                rgb.push_back(
                    sheet.rgba[(size_t(y) * size_t(sheet.width) + size_t(x)) * 4 + size_t(c)]);
    return rgb;
}

TEST_F(SheetTest, EveryPageOnEveryWayThroughTheMenuOnce) {
    std::vector<vmtool::SheetPage> pages;
    std::string problem;
    ASSERT_TRUE(vmtool::takePages(run(), work_ / "scene.vms", {}, pages, problem)) << problem;
    // Pages 1 and 2, the menu, then the page behind each item.
    ASSERT_EQ(pages.size(), 5u);
    // The choices that lead to a page, counted from zero. The menu has none yet because it is
    // shown before it is answered; {0} leads to the page behind the first item and {1} to the one
    // behind the second.
    const std::vector<std::vector<int>> ways = {{}, {}, {}, {0}, {1}};
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].choices, ways[i]) << "page " << i + 1;
        EXPECT_EQ(pages[i].menu, i == 2) << "page " << i + 1;
        EXPECT_EQ(pages[i].bits.size(), size_t(platform::kScreenPixels));
    }
    EXPECT_LT(pages[0].frame, pages[1].frame);
    EXPECT_NE(pages[0].bits, pages[1].bits);
    // Different pictures here show that the two answers really led to different messages.
    EXPECT_NE(pages[3].bits, pages[4].bits);
}

TEST_F(SheetTest, EachTileIsTheGamesOwnSnapshotOfThatPageAtHalfSize) {
    const fs::path out = work_ / "sheet";
    ASSERT_EQ(vmtool::runSheet(
                  {(work_ / "scene.vms").string(), "--medium", VM_DEMO_MEDIUM, "-o", out.string()}),
              0);
    const platform::RgbaPicture sheet = decoded(out / "scene.png");
    // The fourth tile gives the right edge and the fifth the bottom edge, as in rows of four with
    // the fifth tile starting a second row.
    ASSERT_EQ(sheet.width, vmtool::tileCorner(3).first + vmtool::kTileWidth + vmtool::kTileGap);
    ASSERT_EQ(sheet.height, vmtool::tileCorner(4).second + vmtool::kTileHeight + vmtool::kTileGap);
    std::vector<vmtool::SheetPage> pages;
    std::string problem;
    // The pages are taken a second time because runSheet returns only a status, and the snapshots
    // need each page's frame and choices. This relies on both runs giving the same pages.
    ASSERT_TRUE(vmtool::takePages(run(), work_ / "scene.vms", {}, pages, problem)) << problem;
    ASSERT_EQ(pages.size(), 5u);
    for (size_t i = 0; i < pages.size(); ++i) {
        const platform::RgbaPicture snap = snapOf(pages[i].choices, pages[i].frame);
        ASSERT_EQ(snap.width, platform::kScreenWidth);
        // Comparing inside EXPECT_TRUE makes a mismatch print the page number instead of byte
        // values.
        EXPECT_TRUE(halved(snap) == tileIn(sheet, i)) << "page " << i + 1;
    }
    std::ifstream index(out / "index.html");
    std::stringstream html;
    html << index.rdbuf();
    EXPECT_NE(html.str().find("<img src=\"scene.png\""), std::string::npos);
    EXPECT_NE(html.str().find("<p>5 pages</p>"), std::string::npos);
    // Captions count items from one while choices count from zero, so the page with choices {0}
    // reads "after the items 1".
    EXPECT_NE(html.str().find("<li>the menu</li><li>a page after the items 1</li>"
                              "<li>a page after the items 2</li>"),
              std::string::npos);
}

TEST_F(SheetTest, ASceneThatCannotBeBuiltFailsTheSheet) {
    // The jump names a label that the scene never defines, so the build fails before there is a
    // page to draw.
    std::ofstream(work_ / "bad.vms") << "        JMP nowhere\n";
    const fs::path out = work_ / "sheet";
    EXPECT_EQ(vmtool::runSheet(
                  {(work_ / "bad.vms").string(), "--medium", VM_DEMO_MEDIUM, "-o", out.string()}),
              1);
    EXPECT_FALSE(fs::exists(out / "bad.png"));
}

}  // namespace
