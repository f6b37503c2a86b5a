// Takes a scene's pages from the engine run headless in this process: the frame observer
// keeps the screen while a wait is up, and the page is kept as the wait is answered.
#include "sheet_pages.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <set>
#include <system_error>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "platform/headless/headless.h"
#include "platform/host/windows_paths.h"
#include "platform/platform.h"
#include "shell/run/auto_play.h"
#include "shell/run/command_line.h"
#include "shell/run/run_outcome.h"
#include "shell/window/app.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

bool waiting() {
    const int mode = core::getMode();
    return mode == core::WaitIcon || mode == core::WaitReturn || mode == core::WaitClickReturn;
}

// A menu no choice is left for: the way ends there.
bool stoppedAtMenu() {
    // All four must hold: the game is in its day mode, a menu is pending, its list is visible, and
    // the given choices are used up. While choices remain, the menu is still going to be answered
    // and must not end the run.
    const auto& a = shell::autoPlay();
    return core::getMode() == core::Day && core::gameGlobals().menuPending &&
           msgwin::listvisible() && a.nextChoice >= a.choices.size();
}

constexpr long kMenuShownFrames = 60;  // a menu is taken once it has been drawn this long

// The pages of the run going on; the observer is a plain function, so it reaches them here.
struct PageTaking {
    // The pages finished so far. The one below is filled again on each frame of a wait and joins
    // them only when the wait ends.
    std::vector<SheetPage> pages;
    SheetPage current;
    bool inWait = false;
    long menuFrames = 0;
    int menuItems = -1;  // the items of the menu the run stopped at, -1 when it did not
};
// One shared instance, so only one run can be observed at a time. runOnce clears it before and
// after each run.
PageTaking& taking() {
    static PageTaking instance;
    return instance;
}

// Copies the whole screen, as the buffer goes on changing after the observer returns.
void keep(PageTaking& t, long frame) {
    const uint16_t* bits = platform::screenBits();
    t.current.frame = frame;
    t.current.bits.assign(bits, bits + platform::kScreenPixels);
}

// Called with each frame's number. A wait seen on frames 100 to 130 overwrites the current page
// each time, and the first frame after it pushes the page with frame 130, when text still being
// drawn at the start is complete.
void onFrame(long frame) {
    auto& t = taking();
    if (waiting()) {
        keep(t, frame);
        t.inWait = true;
        return;
    }
    // The move leaves the current page in an unspecified state, so it is reset before the next
    // wait fills it.
    if (t.inWait) {
        t.pages.push_back(std::move(t.current));
        t.current = {};
        t.inWait = false;
    }
    // Counts frames in a row: one frame without the menu starts the count again.
    t.menuFrames = stoppedAtMenu() ? t.menuFrames + 1 : 0;
    // Equality, not "at least", takes the menu once even if more frames arrive before the closed
    // window ends the run.
    if (t.menuFrames == kMenuShownFrames) {
        keep(t, frame);
        t.current.menu = true;
        t.pages.push_back(std::move(t.current));
        t.current = {};
        // takePages reads this count to make one further way for each item.
        t.menuItems = msgwin::menuState().shown;
        platform::closeMainWindow();
    }
}

// One run of the scene, the menus answered with choices; false with problem when it fails.
bool runOnce(const SheetRun& run, const fs::path& script, const fs::path& messages,
             const std::vector<int>& choices, PageTaking& taken, std::string& problem) {
    // The home folders are deleted and made anew for each run, while the install folder is shared
    // by all runs of the scratch folder.
    std::error_code ec;
    const fs::path install = run.scratch / "install";
    fs::remove_all(run.scratch / "home", ec);
    fs::create_directories(install / "SaveData", ec);
    fs::create_directories(run.scratch / "home" / "config", ec);
    fs::create_directories(run.scratch / "home" / "data", ec);
    if (ec) return problem = run.scratch.string() + ": " + ec.message(), false;
    // The run keeps settings and drives below the home folders: the player's stay untouched,
    // and each run starts from none.
    setenv("XDG_CONFIG_HOME", (run.scratch / "home" / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (run.scratch / "home" / "data").c_str(), 1);
    // Comes after the variables are set, so that no path worked out for an earlier run's home is
    // kept.
    platform::resetWindowsPaths();
    platform::headless::reset();

    shell::CommandLine cl;
    cl.platform.headless = true;
    cl.platform.frames = run.frames;
    cl.sourceDir = fs::absolute(run.medium).string();
    cl.installDir = fs::absolute(install).string();
    cl.runScript = fs::absolute(script).string();
    if (!messages.empty()) cl.runMessages = fs::absolute(messages).string();
    cl.autoClick = true;
    cl.choices = choices;
    // Cleared before the observer is set, so nothing of an earlier run can slip into this one.
    taking() = PageTaking{};
    platform::headless::setFrameObserver(onFrame);
    const int status = shell::runApplication(cl);
    platform::headless::setFrameObserver(nullptr);
    // A run that ends during a wait has no later frame to push the page, so it is added here.
    if (taking().inWait) taking().pages.push_back(std::move(taking().current));
    taken = std::move(taking());
    taking() = PageTaking{};
    // An unfinished scene is no failure: a run closed at a menu or stopped by its frame limit
    // still has pages to show.
    if (status != 0 && status != shell::kExitSceneUnfinished)
        return problem = script.string() + ": the scene's run failed (exit status " +
                         std::to_string(status) + ")",
               false;
    return true;
}

// FNV-1a over 16-bit pixels instead of bytes. takePages compares only these hashes, so pages with
// equal hashes count as the same page.
uint64_t pageHash(const std::vector<uint16_t>& bits) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (uint16_t b : bits) h = (h ^ b) * 0x100000001B3ull;
    return h;
}

// A 5-bit channel at 8 bits, as the game's snapshots spread it.
unsigned spread(unsigned c) { return (c << 3) | (c >> 2); }

// Draws a digit 6 pixels wide and 10 high in black. Nothing is clipped, so the caller must keep it
// inside the picture.
void drawDigit(SheetPicture& p, int x, int y, int digit) {
    // 3x5 cells, one bit a cell, top row first.
    static constexpr uint16_t kGlyphs[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                             0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};
    constexpr int kCell = 2;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            // Bit 14 is the top left cell and bit 0 the bottom right; row 1, column 2 is bit 14 -
            // 5 = 9.
            if (!(kGlyphs[digit] >> (14 - (row * 3 + col)) & 1)) continue;
            for (int dy = 0; dy < kCell; ++dy)
                for (int dx = 0; dx < kCell; ++dx) {
                    const size_t at = (size_t(y + row * kCell + dy) * size_t(p.width) +
                                       size_t(x + col * kCell + dx)) *
                                      3;
                    p.rgb[at] = p.rgb[at + 1] = p.rgb[at + 2] = 0;
                }
        }
}

void drawNumber(SheetPicture& p, int x, int y, size_t number) {
    const std::string digits = std::to_string(number);
    // A step of 8 leaves 2 pixels between digits.
    for (size_t i = 0; i < digits.size(); ++i) drawDigit(p, x + int(i) * 8, y, digits[i] - '0');
}

}  // namespace

// Searches the menus breadth first. The first run has no choices and stops at the first menu; if
// that has 3 items, the ways {0}, {1} and {2} are queued, and each replays the scene from its
// start.
bool takePages(const SheetRun& run, const fs::path& script, const fs::path& messages,
               std::vector<SheetPage>& pages, std::string& problem) {
    pages.clear();
    std::set<uint64_t> seen;
    // Holds one empty way, not none, so the first run takes place.
    std::deque<std::vector<int>> ways{{}};
    // Ways still queued when the run limit is reached are dropped without an error.
    for (int runs = 0; !ways.empty() && runs < run.runs; ++runs) {
        const std::vector<int> choices = std::move(ways.front());
        ways.pop_front();
        PageTaking taken;
        if (!runOnce(run, script, messages, choices, taken, problem)) return false;
        for (auto& page : taken.pages) {
            // A longer way shows the earlier pages again. Skipping them leaves each page with the
            // shortest way that showed it.
            if (!seen.insert(pageHash(page.bits)).second) continue;
            page.choices = choices;
            pages.push_back(std::move(page));
        }
        // A way at the full depth is still played, but the menu it stops at is not opened further.
        if (int(choices.size()) >= run.menuDepth) continue;
        // The count is -1 when the run met no unanswered menu, so nothing is queued.
        for (int item = 0; item < taken.menuItems; ++item) {
            ways.push_back(choices);
            ways.back().push_back(item);
        }
    }
    return true;
}

std::vector<uint8_t> tileOf(const uint16_t* bits) {
    std::vector<uint8_t> rgb(size_t(kTileWidth) * kTileHeight * 3);
    for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                // The shifts are 10, 5 and 0, for red, green and blue. Spreading makes 31 into 248
                // | 7 = 255, so full white stays white.
                const int shift = 10 - 5 * channel;
                unsigned sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // The bitmap's rows run bottom up.
                        const int row = platform::kScreenHeight - 1 - (2 * y + dy);
                        sum +=
                            spread((bits[row * platform::kScreenWidth + 2 * x + dx] >> shift) & 31);
                    }
                // Adding 2 rounds to the nearest: 255, 255, 0 and 0 give 512 / 4 = 128.
                rgb[(size_t(y) * kTileWidth + size_t(x)) * 3 + size_t(channel)] =
                    static_cast<uint8_t>((sum + 2) / 4);
            }
    return rgb;
}

// Index 5 is column 1, row 1: x = 8 + 328 = 336 and y = 8 + 264 + 16 = 288, just below its label
// strip.
std::pair<int, int> tileCorner(size_t i) {
    const int column = int(i % kSheetColumns), row = int(i / kSheetColumns);
    return {kTileGap + column * (kTileWidth + kTileGap),
            kTileGap + row * (kTileHeight + kLabelHeight + kTileGap) + kLabelHeight};
}

SheetPicture sheetOf(const std::vector<SheetPage>& pages) {
    SheetPicture p;
    // Five pages need (5 + 3) / 4 = 2 rows and 4 columns, a sheet of 1320 x 536. No pages still
    // give an empty sheet with room for one tile, so the picture never has a zero size.
    const size_t rows = pages.empty() ? 1 : (pages.size() + kSheetColumns - 1) / kSheetColumns;
    const size_t columns = pages.empty() ? 1 : std::min<size_t>(pages.size(), kSheetColumns);
    p.width = kTileGap + int(columns) * (kTileWidth + kTileGap);
    p.height = kTileGap + int(rows) * (kTileHeight + kLabelHeight + kTileGap);
    p.rgb.assign(size_t(p.width) * size_t(p.height) * 3, 0xE0);
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto [x, y] = tileCorner(i);
        // Starts 3 pixels down the 16-pixel strip, which leaves 3 below the 10-pixel digits.
        drawNumber(p, x, y - kLabelHeight + 3, i + 1);
        const std::vector<uint8_t> tile = tileOf(pages[i].bits.data());
        // Copied row by row, because a sheet row is longer than a tile row.
        for (int row = 0; row < kTileHeight; ++row)
            std::copy_n(tile.begin() + std::ptrdiff_t(size_t(row) * kTileWidth * 3), kTileWidth * 3,
                        p.rgb.begin() +
                            std::ptrdiff_t((size_t(y + row) * size_t(p.width) + size_t(x)) * 3));
    }
    return p;
}

}  // namespace vmtool
