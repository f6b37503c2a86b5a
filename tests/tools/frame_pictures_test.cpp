// The demo medium's frame tiles as the game draws them: the message window's panel leaves
// its three text rows plain.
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

}  // namespace
