// The title picture: the header checks of its reader, its palette and the tiling.
#include "setup/title_picture.h"

#include <gtest/gtest.h>

#include "setup_fixture.h"

namespace {

using setup_testing::titleBmp;

// Each test writes its picture to a scratch folder and reads it back from there, so the reader
// works on real files.
class TitlePictureTest : public ::testing::Test {
protected:
    std::string file() const { return folder.root() + "/title.bmp"; }
    testing_support::ScratchHome folder;
};

TEST_F(TitlePictureTest, ReadsSizePaletteAndBottomUpRows) {
    // Each pixel value tells its place: x + 10 * y gives 10 for the first pixel of the lower row
    // and 3 for column 3 of the upper one. The reader keeps the file's row order, so the upper row
    // starts at index 8.
    testing_support::writeFile(file(), titleBmp(8, 2, [](int x, int y) { return x + 10 * y; }));
    auto picture = setup::openTitlePicture(file());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 8);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->palette[7].red, 7);
    EXPECT_EQ(picture->palette[7].green, 248);
    EXPECT_EQ(picture->palette[7].blue, 3);
    EXPECT_EQ(picture->rows[0], 10);  // the bottom row comes first
    EXPECT_EQ(picture->rows[8 + 3], 3);
}

TEST_F(TitlePictureTest, RefusesDamagedHeadersAndShortFiles) {
    const std::string good = titleBmp(8, 2, [](int, int) { return 1; });
    // Overwrites bytes without changing the length, so a patched case differs from the good file
    // in one field only. The patches are built with explicit lengths because their zero bytes
    // would otherwise end the string.
    auto patched = [&good](size_t at, std::string bytes) {
        std::string b = good;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    // The good file has 14 + 40 + 1024 + 16 = 1094 bytes. A size field of 32 lies below the
    // headers and 65535 beyond the end. Width 6 is refused as it is no multiple of 4, and the huge
    // height times 8 would overflow 32 bits.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"file header only", good.substr(0, 14)},
        {"size field below the headers", patched(2, std::string("\x20\0\0\0", 4))},
        {"size field beyond the file", patched(2, std::string("\xFF\xFF\0\0", 4))},
        {"cut pixels", good.substr(0, good.size() - 1)},
        {"info header of 12", patched(14, std::string("\x0C\0\0\0", 4))},
        {"24 bits", patched(28, std::string("\x18\0", 2))},
        {"width 0", patched(18, std::string("\0\0\0\0", 4))},
        {"width 6", patched(18, std::string("\x06\0\0\0", 4))},
        {"negative width", patched(18, std::string("\xF8\xFF\xFF\xFF", 4))},
        {"top-down rows", patched(22, std::string("\xFE\xFF\xFF\xFF", 4))},
        {"huge height", patched(22, std::string("\xFF\xFF\xFF\x7F", 4))},
    };
    EXPECT_FALSE(setup::openTitlePicture(file()));  // missing
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::writeFile(file(), c.bytes);
        EXPECT_FALSE(setup::openTitlePicture(file()));
    }
    // The unpatched bytes at the same path are accepted, so the refusals above come from the
    // damage.
    testing_support::writeFile(file(), good);
    EXPECT_TRUE(setup::openTitlePicture(file()));
}

TEST_F(TitlePictureTest, A64By48TitleCovers640By480TenTimesEachWay) {
    testing_support::writeFile(file(), titleBmp(64, 48, [](int x, int y) { return (x * 3 + y) & 255; }));
    auto picture = setup::openTitlePicture(file());
    ASSERT_TRUE(picture);
    const auto screen = setup::tileTitle(*picture, 640, 480);
    ASSERT_EQ(screen.size(), 640u * 480u);
    // Differences are counted so that a wrong tiling gives one failure, not up to 307200.
    int mismatches = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            mismatches += screen[size_t(y) * 640 + size_t(x)] != (((x % 64) * 3 + y % 48) & 255);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(TitlePictureTest, TheLastCopiesAreCutAtTheRightAndBottomEdges) {
    testing_support::writeFile(file(), titleBmp(12, 5, [](int x, int y) { return x + 16 * y; }));
    auto picture = setup::openTitlePicture(file());
    ASSERT_TRUE(picture);
    // 30 columns hold two copies of 12 and 6 columns of a third; 7 rows hold one copy of 5 and 2
    // rows of the next. The result is top-down, unlike the picture's rows.
    const auto screen = setup::tileTitle(*picture, 30, 7);
    EXPECT_EQ(screen[0], 0);
    EXPECT_EQ(screen[29], 5);                 // x 29 is column 5 of the third copy
    EXPECT_EQ(screen[size_t(6) * 30 + 13], 16 + 1);  // row 6 is row 1 of the second band
}

}  // namespace
