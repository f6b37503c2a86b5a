// The demo medium's frame tiles as the game draws them: the message window's panel leaves
// its three text rows plain, the menu's panel the columns its rows' text takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "graphics/bitmap.h"
#include "graphics/frames.h"
#include "graphics/sysimages.h"
#include "medium/medium_parts.h"
#include "msgwin/menus_support.h"
#include "platform/platform.h"

namespace {

class FramePicturesTest : public menus_test::MenuTest {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(vmtool::writeStartupPictures(root, problem)) << problem;
        graphics::loadsysimages();
    }
};

TEST_F(FramePicturesTest, TheMessagePanelLeavesItsThreeTextRowsPlain) {
    uint16_t* bits = platform::screenBits();
    std::fill(bits, bits + platform::kScreenPixels, uint16_t{0x4210});
    graphics::mesframe(72, 56, 504, 48);  // as the message window draws it
    // Text rows 364 to 459 from the top, across the columns the text can take.
    std::set<uint16_t> colours;
    for (int row = 364; row < 460; ++row)
        for (int x = 48; x < 592; ++x) colours.insert(bits[(479 - row) * platform::kScreenWidth + x]);
    EXPECT_EQ(colours.size(), 1u) << "a line of the panel runs through the text";
    // The panel's own line stays, just above the text.
    EXPECT_NE(bits[(479 - 362) * platform::kScreenWidth + 300], *colours.begin());
}

TEST_F(FramePicturesTest, TheMenuPanelLeavesTheColumnsOfItsRowsPlain) {
    uint16_t* bits = platform::screenBits();
    const struct {
        int x, y, n;  // the list window's place (half pixels) and width, as its styles set
    } lists[] = {{232, 32, 9}, {208, 44, 12}, {232, 44, 9}};
    for (const auto& l : lists) {
        std::fill(bits, bits + platform::kScreenPixels, uint16_t{0x4210});
        graphics::commframe(2 * l.x, 2 * (176 - l.y), 16 * l.n + 14, 70);  // as liststep does
        // Between the panel's top and bottom lines, across the text's clip: only the dark
        // tint and the highlight band's brighter one.
        std::set<uint16_t> colours;
        for (int row = 2 * l.y - 12; row < 2 * l.y + 120; ++row)
            for (int x = 2 * l.x; x < 2 * (l.x + 8 * l.n) + 12; ++x)
                colours.insert(bits[(479 - row) * platform::kScreenWidth + x]);
        EXPECT_EQ(colours.size(), 2u) << "a line of the panel runs through the rows at " << l.x;
    }
}

}  // namespace
