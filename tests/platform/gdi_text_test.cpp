// GDI text output: the column grid, bottom-up rows, solid colour, clipping, bad bytes and
// the font fallback. These tests need the AR PL UMing font (fonts-arphic-uming).
#include "platform/gdi_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/scratch_home.h"

namespace {

using Screen = std::vector<uint16_t>;
// This value differs from both text colours used here, so any pixel that no longer holds it was
// drawn on.
constexpr uint16_t kBackground = 0x1234;
constexpr uint16_t kWhite = 0x7FFF;

// Returns a copy, so that a result survives the clearing and redrawing of the shared bitmap and
// can be compared with a later one.
Screen screen() {
    const uint16_t* bits = platform::screenBits();
    return Screen(bits, bits + platform::kScreenPixels);
}

struct Box {
    // The box starts inside out, so the first inked pixel sets all four sides through min and max.
    // With no ink, left stays 640 and right 0, which empty() reports.
    int left = 640, top = 480, right = 0, bottom = 0;  // window coordinates, excluded ends
    bool empty() const { return left >= right; }
};

// Where the pixels that differ from the background are, in window coordinates.
Box inkBox(const Screen& s) {
    Box box;
    // The bitmap stores its bottom row first, so window row r is at bitmap row 479 - r. Row 100,
    // for example, is read from bitmap row 379.
    for (int row = 0; row < 480; ++row)
        for (int x = 0; x < 640; ++x)
            if (s[size_t((479 - row) * 640 + x)] != kBackground) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x + 1);
                box.top = std::min(box.top, row);
                box.bottom = std::max(box.bottom, row + 1);
            }
    return box;
}

class GdiTextTest : public ::testing::Test {
protected:
    // The font is loaded again for every test, because some tests in this suite end with no font
    // loaded.
    void SetUp() override {
        ASSERT_EQ(platform::loadGameFont(""), "");
        ASSERT_TRUE(platform::gameFontLoaded()) << "is fonts-arphic-uming installed?";
        clear();
    }
    static void clear() {
        std::fill_n(platform::screenBits(), platform::kScreenPixels, kBackground);
    }
    // The screen after drawing each (x, text) at row y on a clear bitmap.
    static Screen drawn(int y, std::initializer_list<std::pair<int, std::string>> pieces) {
        // Clearing before drawing keeps out what an earlier step left. Clearing again afterwards
        // lets the caller draw straight onto a plain background.
        clear();
        for (const auto& [x, text] : pieces) platform::textOut(x, y, text, kWhite);
        Screen s = screen();
        clear();
        return s;
    }
};

TEST_F(GdiTextTest, CharactersSitOnTheSixteenPixelColumnGrid) {
    const std::string zhong = "\xD6\xD0";  // a double-byte character: two columns
    // The columns add up as 16 for A and 32 for the double-byte character, so B starts at 48.
    // Drawing the pieces separately at 0, 16 and 48 must give the same screen.
    Screen together = drawn(100, {{0, "A" + zhong + "B"}});
    EXPECT_EQ(together, drawn(100, {{0, "A"}, {16, zhong}, {48, "B"}}));
    struct Cell {
        std::string text;
        int left, right;
    } cells[] = {{"A", 0, 16}, {zhong, 0, 32}, {"B", 0, 16}, {"AB", 0, 32}};
    for (const auto& cell : cells) {
        Box box = inkBox(drawn(100, {{0, cell.text}}));
        ASSERT_FALSE(box.empty()) << cell.text;
        EXPECT_GE(box.left, cell.left) << cell.text;
        EXPECT_LE(box.right, cell.right) << cell.text;
        EXPECT_GE(box.top, 100) << cell.text;
        EXPECT_LE(box.bottom, 132) << cell.text;
    }
    // The right end is excluded, so ink at x 16, the first pixel of the second column, already
    // gives 17.
    EXPECT_GE(inkBox(drawn(100, {{0, "AB"}})).right, 17) << "B starts on the second column";
}

TEST_F(GdiTextTest, WindowRowsAreStoredBottomUp) {
    platform::textOut(0, 0, "\xD6\xD0", kWhite);
    // A character at window row 0 covers window rows 0 to 31, which are bitmap rows 479 down to
    // 448. The 448 rows before them must be untouched.
    for (int bitmapRow = 0; bitmapRow < 448; ++bitmapRow)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(platform::screenBits()[bitmapRow * 640 + x], kBackground) << bitmapRow;
    clear();
    // Window rows 448 to 479 are bitmap rows 31 down to 0, so here everything from bitmap row 32
    // up must stay plain.
    platform::textOut(0, 448, "\xD6\xD0", kWhite);
    for (int bitmapRow = 32; bitmapRow < 480; ++bitmapRow)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(platform::screenBits()[bitmapRow * 640 + x], kBackground) << bitmapRow;
    // The loops above would also pass if nothing were drawn, so some ink is required.
    EXPECT_FALSE(inkBox(screen()).empty());
}

TEST_F(GdiTextTest, GlyphsAreSolidColourOverATransparentBackground) {
    platform::textOut(10, 20, "\xD6\xD0g@", 0x7C00);
    int inked = 0;
    for (uint16_t p : screen()) {
        // A blended edge pixel would be a third value and fail here, so glyphs must be drawn
        // without smoothing.
        ASSERT_TRUE(p == kBackground || p == 0x7C00) << std::hex << p;
        inked += p == 0x7C00;
    }
    EXPECT_GT(inked, 50);
}

TEST_F(GdiTextTest, ClippedOutputIsTheUnclippedOneInsideTheRectangleOnly) {
    struct Case {
        int x, y, left, top, right, bottom;
    } cases[] = {
        {0, 0, 20, 10, 60, 30},       {5, 5, 0, 0, 640, 480},         {-20, -10, -50, -50, 40, 40},
        {30, 30, 30, 30, 30, 60},     {600, 460, 610, 470, 700, 500}, {100, 200, 116, 0, 148, 480},
        {100, 200, 0, 215, 640, 216},
    };
    // The literal is split because a hex escape takes every hex digit that follows, and B would be
    // read as part of \xC4.
    const std::string text =
        "A\xD6\xD0\xCE\xC4"
        "B";
    for (const auto& c : cases) {
        // The unclipped drawing is the reference. It leaves the bitmap cleared, so the clipped
        // call below starts from plain background.
        Screen full = drawn(c.y, {{c.x, text}});
        platform::textOutClipped(c.x, c.y, text, kWhite, c.left, c.top, c.right, c.bottom);
        Screen clipped = screen();
        clear();
        for (int row = 0; row < 480; ++row)
            for (int x = 0; x < 640; ++x) {
                size_t i = size_t((479 - row) * 640 + x);
                // Right and bottom are excluded. The case with left and right both 30 therefore
                // has no inside, and nothing may be drawn.
                bool inside = x >= c.left && x < c.right && row >= c.top && row < c.bottom;
                ASSERT_EQ(clipped[i], inside ? full[i] : kBackground)
                    << "x " << x << " row " << row << " rect " << c.left << "," << c.top;
            }
    }
}

TEST_F(GdiTextTest, TextPartlyOrWhollyOffTheBitmapWritesOnlyInside) {
    struct Case {
        int x, y;
        bool inkExpected;
    } cases[] = {{-1000, -1000, false},
                 {100000, 5, false},
                 {5, 100000, false},
                 {INT_MIN, INT_MIN, false},
                 {INT_MAX - 10, INT_MAX - 10, false},
                 {620, 470, true},
                 {-24, -20, true}};
    // The text is 64 by 32 pixels. At (620, 470) a corner of 20 by 10 is visible, and at (-24,
    // -20) one of 40 by 12. Near INT_MAX, adding the text's width to x would overflow an int, so
    // the position must be handled without that sum.
    for (const auto& c : cases) {
        platform::textOut(c.x, c.y, "\xD6\xD0\xD6\xD0", kWhite);
        EXPECT_EQ(!inkBox(screen()).empty(), c.inkExpected) << c.x << "," << c.y;
        clear();
    }
}

TEST_F(GdiTextTest, BadBytesShowAsQuestionMarksOrNothing) {
    struct Case {
        std::string text, sameAs;
    } cases[] = {
        {"\xFF", "?"},                    // no character starts with this byte
        {"A\xB0", "A"},                   // a lead byte cut off at the end
        {"\x81 B", "? B"},                // a lead byte without its trail
        {std::string("A\0B", 3), "A B"},  // control characters take an empty cell
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawn(50, {{0, c.text}}), drawn(50, {{0, c.sameAs}})) << c.sameAs;
    // A well-formed pair the code page does not assign keeps its two columns.
    Screen unassigned = drawn(50, {{0,
                                    "\xA2\xA0"
                                    "B"}});
    // The unassigned pair fills columns 0 to 31, so B must look as if drawn alone at 32. Only B's
    // cell is compared, which leaves open what the pair itself shows.
    Screen b = drawn(50, {{32, "B"}});
    for (int row = 50; row < 82; ++row)
        for (int x = 32; x < 48; ++x) {
            size_t i = size_t((479 - row) * 640 + x);
            ASSERT_EQ(unassigned[i], b[i]);
        }
}

TEST_F(GdiTextTest, TheGamesOwnDigitsAndColonShowAsFullWidthOnes) {
    // 0xA2 0xAF + d is digit d in dates; 0xA1 0x47 the colon of the clock.
    const std::string fullWidth = "\xA3\xB0\xA3\xB1\xA3\xB9\xA3\xBA";  // "019:"
    // The digits follow the formula: 0xAF + 0 is 0, 0xB0 is 1 and 0xB8 is 9, followed by the
    // colon.
    EXPECT_EQ(drawn(50, {{0, "\xA2\xAF\xA2\xB0\xA2\xB8\xA1\x47"}}),
              drawn(50, {{0, fullWidth}}));
    // Two blank screens would also compare equal, so the full-width text must leave ink.
    EXPECT_FALSE(inkBox(drawn(50, {{0, fullWidth}})).empty());
}

TEST_F(GdiTextTest, AFontFileThatCannotBeUsedIsReportedAndDrawsNothing) {
    testing_support::ScratchHome home;
    const std::string notAFont = home.root() + "/font.ttf";
    testing_support::writeFile(notAFont, "not a font");
    for (const std::string& file : {home.root() + "/missing.ttf", notAFont}) {
        // SetUp has loaded a working font. A failed load must drop it rather than keep drawing
        // with it, and the message must name the file.
        std::string problem = platform::loadGameFont(file);
        EXPECT_NE(problem.find(file), std::string::npos) << problem;
        EXPECT_FALSE(platform::gameFontLoaded());
        platform::textOut(0, 0, "AB", kWhite);
        EXPECT_TRUE(inkBox(screen()).empty());
    }
    platform::Options options;
    options.headless = true;
    options.fontFile = notAFont;
    platform::selectBackend(true);
    // The font's problem must also come out through startup's own message, even when running
    // headless.
    EXPECT_NE(platform::startup(options).find(notAFont), std::string::npos);
}

// The lines of the process's memory map that name the file.
int mappingsOf(const std::string& file) {
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    // The path ends a line of the map, so only the line's tail is compared. The length test comes
    // first because the subtraction would wrap around on a shorter line.
    for (std::string line; std::getline(maps, line);)
        count += line.size() >= file.size() &&
                 line.compare(line.size() - file.size(), file.size(), file) == 0;
    return count;
}

TEST_F(GdiTextTest, TheFontFileIsMappedOnceWhileOpenAndReleasedWithIt) {
    const std::string file = "/usr/share/fonts/truetype/arphic/uming.ttc";
    const Screen before = drawn(100, {{0, "A\xD6\xD0"}});
    // Each load replaces the font before it, so after three loads of one file there must still be
    // a single mapping.
    for (int load = 0; load < 3; ++load) ASSERT_EQ(platform::loadGameFont(file), "");
    EXPECT_EQ(mappingsOf(file), 1);
    EXPECT_EQ(drawn(100, {{0, "A\xD6\xD0"}}), before);
    platform::unloadGameFont();
    EXPECT_EQ(mappingsOf(file), 0);
    testing_support::ScratchHome home;
    const std::string notAFont = home.root() + "/font.ttf";
    testing_support::writeFile(notAFont, "not a font");
    // A file that is opened but turns out to be no font must not stay mapped either.
    EXPECT_NE(platform::loadGameFont(notAFont), "");
    EXPECT_EQ(mappingsOf(notAFont), 0);
}

}  // namespace
