// The demo medium's map pictures as the game draws them: markers that suit the shared
// mask, area highlights that stay inside the city map at their places and tint it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bmp.h"
#include "graphics/sysimages.h"
#include "medium/medium_parts.h"
#include "msgwin/menus_support.h"

namespace {

class MapPicturesTest : public menus_test::MenuTest {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(vmtool::writeStartupPictures(root, problem)) << problem;
        ASSERT_TRUE(vmtool::writeMapPictures(root, problem)) << problem;
        graphics::loadsysimages();
    }
    static std::vector<uint16_t> pixels(const std::string& path, size_t capacity, int& w, int& h) {
        const auto picture = graphics::readBmp(path, graphics::PixelBytes::Sixteen, {capacity});
        if (!picture) return {};
        w = picture->width;
        h = picture->height;
        std::vector<uint16_t> out(picture->pixelCount());
        graphics::copyPixels16(*picture, out);
        return out;
    }
};

TEST_F(MapPicturesTest, EveryMarkerIsBlackWhereTheMaskIsWhiteAndOpaqueWhereItIsBlack) {
    const auto& mask = graphics::sysImages().maskImage;
    for (int m = 1; m <= 24; ++m) {
        char path[32];
        std::snprintf(path, sizeof path, "SYSTEM\\WAKU%02d.BMP", m);
        int w = 0, h = 0;
        const auto marker = pixels(path, graphics::kMaskPixels, w, h);
        ASSERT_EQ(marker.size(), mask.size()) << path;
        EXPECT_EQ(w, 32);
        for (size_t i = 0; i < marker.size(); ++i) {
            if (mask[i] == 0x7FFF) {
                EXPECT_EQ(marker[i], 0) << path << " pixel " << i;
            } else {
                EXPECT_EQ(mask[i], 0);
                EXPECT_NE(marker[i], 0) << path << " pixel " << i;
            }
        }
    }
}

TEST_F(MapPicturesTest, AreaPicturesStayInsideTheMapAtTheirPlacesAndTintIt) {
    // The map (and the place picture drawn over it once the chooser closes), window pixels.
    constexpr int kMapLeft = 64, kMapTop = 84, kMapRight = 576, kMapBottom = 404;
    // x, y of each MAP_Sk as the area menu places it (half pixels), by file digit.
    const int places[8][2] = {{48, 13},  {119, 12}, {154, 17}, {138, 50},
                              {104, 84}, {31, 56},  {218, 82}, {218, 34}};
    for (int k = 0; k < 8; ++k) {
        char path[32];
        std::snprintf(path, sizeof path, "SYSTEM\\MAP_S%d.BMP", k);
        int w = 0, h = 0;
        const auto picture = pixels(path, graphics::kPixels, w, h);
        ASSERT_FALSE(picture.empty()) << path;
        const int x = 2 * places[k][0] + 2, y = 2 * (110 - places[k][1]);
        EXPECT_LE(x + w, 640) << path;
        EXPECT_LE(w, 256) << path;
        EXPECT_LE(y + 2 * h, 480) << path;
        EXPECT_LE(2 * h, 256) << path;
        // The lowest 4 stored rows (8 screen rows) lie outside the rectangle the menu repaints.
        EXPECT_TRUE(std::all_of(picture.begin(), picture.begin() + 4 * w, [](uint16_t p) {
            return p == 0;
        })) << path;
        // Stored rows count from the bottom; each covers two window rows.
        int outside = 0;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                if (picture[row * w + col] == 0) continue;
                const int top = 480 - (y + 2 * row + 2), left = x + col;
                outside += left < kMapLeft || left >= kMapRight || top < kMapTop ||
                           top + 2 > kMapBottom;
            }
        EXPECT_EQ(outside, 0) << path;
        const auto tinted = std::count(picture.begin(), picture.end(), uint16_t{0x7CC9});
        EXPECT_GT(tinted, static_cast<long>(picture.size() / 4)) << path;
    }
}

}  // namespace
