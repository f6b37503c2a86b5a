// The demo medium's scene pictures: every name the display tables can reach is written, and
// the engine's own reader takes it with the size and pixel format its command draws.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/folders.h"
#include "graphics/bmp.h"
#include "graphics/graphics_support.h"
#include "graphics/name_tables.h"
#include "graphics/picture_names.h"
#include "graphics/pictures.h"
#include "msgwin/map_markers.h"
#include "platform/platform.h"

namespace {

// One picture that must exist and the size in pixels that the reader has to report for it. Tests
// collect such rows in a list and hand it to expectAll.
struct Expected {
    std::string name;  // below the source folder, as the game names it
    int width, height;
};

// The pictures as `vmtool medium` wrote them into the demo medium that the test run builds
// once (the shared_media test), read where the game reads them.
class MediumPicturesTest : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. sourceDir is assigned after the SourceFolder is
    // constructed, so the demo medium is the folder the tests start from.
    static void SetUpTestSuite() {
        folder_ = new graphics_test::SourceFolder;
        core::folders().sourceDir = platform::windowsPathFor(VM_DEMO_MEDIUM);
    }
    // gtest makes a new fixture object for each test, so the suite owns the SourceFolder through a
    // static pointer and frees it here after the last test.
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    // A fatal failure in SetUp keeps gtest from running the test body, so a missing medium is
    // reported as such and not as a run of unreadable pictures.
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::is_directory(VM_DEMO_MEDIUM))
            << VM_DEMO_MEDIUM << ": the demo medium is built by the shared_media test";
    }

    // Empty both when the name resolves to no path and when the reader refuses the file, so
    // callers must test the result before they dereference it.
    static std::optional<graphics::BmpPicture> read(const std::string& name) {
        const auto path = graphics::sourcePicturePath(name);
        if (!path) return std::nullopt;
        return graphics::readBmp(*path, graphics::PixelBytes::Sixteen, graphics::kWorkImageTarget);
    }
    // One 16-bit value per pixel in stored order, bottom row first, with red in bits 10 to 14,
    // green in 5 to 9 and blue in 0 to 4. The vector gets its full size before the copy because
    // copyPixels16 fills the buffer it is given.
    static std::vector<uint16_t> pixels(const graphics::BmpPicture& picture) {
        std::vector<uint16_t> out(picture.pixelCount());
        graphics::copyPixels16(picture, out);
        return out;
    }
    // A missing picture ends this helper at once, because the picture is dereferenced next, but
    // the calling test goes on. A wrong size or depth is only recorded, so one run can list
    // several of them.
    static void expectAll(const std::vector<Expected>& names) {
        for (const Expected& e : names) {
            const auto picture = read(e.name);
            ASSERT_TRUE(picture) << e.name << " is missing or unreadable";
            EXPECT_EQ(picture->width, e.width) << e.name;
            EXPECT_EQ(picture->height, e.height) << e.name;
            EXPECT_EQ(graphics::bmpBitCount(*picture), 16) << e.name;
        }
    }

    static graphics_test::SourceFolder* folder_;
};

graphics_test::SourceFolder* MediumPicturesTest::folder_ = nullptr;

// Each table index gives two names, one by day and one by night, so the list holds twice
// kBackgroundCount entries.
TEST_F(MediumPicturesTest, EveryBackgroundByDayAndByNightFillsTheFrameOpening) {
    std::vector<Expected> names;
    for (int n = 0; n < graphics::kBackgroundCount; ++n)
        for (auto key : {graphics::dayBgKey(n), graphics::nightBgKey(n)})
            names.push_back({graphics::pictureFile(key, graphics::kBackgroundSuffix), 512, 320});
    expectAll(names);
}

TEST_F(MediumPicturesTest, DayAndNightPicturesOfAPlaceDiffer) {
    // An outdoor place, a room lit the same at every hour, and the black picture.
    const auto day =
        read(graphics::pictureFile(graphics::dayBgKey(0), graphics::kBackgroundSuffix));
    const auto night =
        read(graphics::pictureFile(graphics::nightBgKey(0), graphics::kBackgroundSuffix));
    ASSERT_TRUE(day && night);
    EXPECT_NE(pixels(*day), pixels(*night));
    // Sums the three five-bit channels of every pixel: 0x7FFF adds 31 + 31 + 31 = 93. A 512x320
    // picture reaches at most 15237120, which fits a 32-bit long.
    auto brightness = [](const std::vector<uint16_t>& p) {
        long sum = 0;
        for (uint16_t v : p) sum += (v >> 10 & 31) + (v >> 5 & 31) + (v & 31);
        return sum;
    };
    // The comparison is strict: a day sum of 10 passes with a night sum of 4 but not with 5. It
    // also fails if both pictures are black, since 0 is not greater than 0.
    EXPECT_GT(brightness(pixels(*day)), 2 * brightness(pixels(*night)));
    const auto black =
        read(graphics::pictureFile(graphics::dayBgKey(50), graphics::kBackgroundSuffix));
    ASSERT_TRUE(black);
    EXPECT_EQ(brightness(pixels(*black)), 0);
}

// Checks the size, the clear top corners and a drawn pixel at the foot of each character picture.
// Value 0 is the see-through key here, so any other value counts as drawn.
TEST_F(MediumPicturesTest, EveryCharacterPictureIsKeyedOnBlack) {
    for (int n = 0; n < graphics::kCharacterPictureCount; ++n) {
        const std::string name =
            graphics::pictureFile(graphics::cgKey(n), graphics::kCharacterSuffix);
        const auto picture = read(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, 512) << name;
        EXPECT_EQ(picture->height, 384) << name;
        EXPECT_EQ(graphics::bmpBitCount(*picture), 16) << name;
        const auto p = pixels(*picture);
        // Stored bottom row first: the figure stands on the bottom edge, the top corners are clear.
        const size_t top = p.size() - 1;
        // With rows stored from the bottom, the last value is the top right corner and the one 511
        // before it the top left. Index 256 below is the middle of the bottom row.
        EXPECT_EQ(p[top], 0) << name;
        EXPECT_EQ(p[top - 511], 0) << name;
        EXPECT_NE(p[256], 0) << name;
        // Both values must be absent from the whole picture. The ASSERT stops at the first hit, so
        // a bad picture doesn't report a failure for each of its 196608 pixels.
        for (uint16_t v : p)
            ASSERT_TRUE(v != 0x1527 && v != 0x7CC9) << name << " holds a blend key";
    }
}

// The opaque pixels of a picture, as a mask.
std::vector<bool> silhouette(const std::vector<uint16_t>& p) {
    // Only the exact value 0 counts as clear, so two pictures with different colours in the same
    // places give equal masks.
    std::vector<bool> mask(p.size());
    for (size_t i = 0; i < p.size(); ++i) mask[i] = p[i] != 0;
    return mask;
}

TEST_F(MediumPicturesTest, ACharacterKeepsItsSilhouetteAcrossItsExpressions) {
    // The four expressions of each pose share the outline (hair, clothes) and differ inside.
    const char* const groups[][4] = {
        {"CH_A000.GNA", "CH_A001.GNA", "CH_A002.GNA", "CH_A003.GNA"},
        {"CH_D100.GNA", "CH_D101.GNA", "CH_D102.GNA", "CH_D103.GNA"},
        {"CH_H000.GNA", "CH_H001.GNA", "CH_H002.GNA", "CH_H003.GNA"},
        {"CH_L100.GNA", "CH_L101.GNA", "CH_L102.GNA", "CH_L103.GNA"},
    };
    // The first picture of a group is the reference for the other three. Equal masks against it
    // mean that all four share one outline, while the pixel values must differ from those of the
    // first.
    for (const auto& group : groups) {
        const auto first = read(graphics::pictureFile(group[0], graphics::kCharacterSuffix));
        ASSERT_TRUE(first) << group[0];
        for (int i = 1; i < 4; ++i) {
            const auto other = read(graphics::pictureFile(group[i], graphics::kCharacterSuffix));
            ASSERT_TRUE(other) << group[i];
            EXPECT_EQ(silhouette(pixels(*first)), silhouette(pixels(*other)))
                << group[0] << " and " << group[i];
            EXPECT_NE(pixels(*first), pixels(*other)) << group[0] << " and " << group[i];
        }
    }
    // Two people differ in outline.
    const auto a = read(graphics::pictureFile("CH_A000.GNA", graphics::kCharacterSuffix));
    const auto c = read(graphics::pictureFile("CH_C000.GNA", graphics::kCharacterSuffix));
    ASSERT_TRUE(a && c);
    EXPECT_NE(silhouette(pixels(*a)), silhouette(pixels(*c)));
}

// The size is checked for every event picture, the content only for the black one, where all 16
// bits of each pixel must be 0.
TEST_F(MediumPicturesTest, EveryEventPictureCoversTheScreen) {
    std::vector<Expected> names;
    for (int n = 0; n < graphics::kEventPictureCount; ++n)
        names.push_back(
            {graphics::pictureFile(graphics::eventKey(n), graphics::kEventSuffix), 640, 480});
    expectAll(names);
    const auto black = read(graphics::pictureFile(graphics::eventKey(graphics::kBlackEventPicture),
                                                  graphics::kEventSuffix));
    ASSERT_TRUE(black);
    for (uint16_t v : pixels(*black)) ASSERT_EQ(v, 0);
}

// Areas 0 to 5 take their file from areaName, while areas 6 and 7 have a day and a night name
// each. With the city map that makes 11 pictures.
TEST_F(MediumPicturesTest, TheCityMapAndEveryAreaMapFillTheFrameOpening) {
    std::vector<Expected> names;
    for (int area = 0; area < 6; ++area)
        names.push_back({"SYSTEM\\" + std::string(graphics::areaName(area)), 512, 320});
    for (auto name : {graphics::kArea6Day, graphics::kArea6Night, graphics::kArea7Day,
                      graphics::kArea7Night, graphics::areaName(graphics::kCityMapArea)})
        names.push_back({"SYSTEM\\" + std::string(name), 512, 320});
    expectAll(names);
}

TEST_F(MediumPicturesTest, AreaMapsHaveASquareUnderEveryMarker) {
    // The place menu draws an idle marker, 32 x 32 on screen, from window position
    // 2 * (table value + 32 - 10); the map lies at window (64, 84).
    for (int area = 0; area < 6; ++area) {
        const std::string name = "SYSTEM\\" + std::string(graphics::areaName(area));
        const auto map = read(name);
        ASSERT_TRUE(map) << name;
        const auto p = pixels(*map);
        int squares = 0;
        for (int slot = 0; slot < msgwin::markerPlaceCount(area); ++slot) {
            const msgwin::MarkerPlace* place = msgwin::markerPlaceAt(area, slot);
            // Slots without a marker have no square to look for. They are skipped before the place
            // is dereferenced.
            if (!place || place->marker == msgwin::kNoMarker) continue;
            // Finds the marker's centre in map pixels: 22 is 32 - 10, 16 is half the marker and 64
            // and 84 are the map's window origin. A table value of (50, 60) gives x = 2 * 72 + 16
            // - 64 = 96 and y = 2 * 82 + 16 - 84 = 96.
            const int x = 2 * (place->x + 22) + 16 - 64, y = 2 * (place->y + 22) + 16 - 84;
            // This must hold before the index below is formed, since a place off the map would
            // read outside the pixel vector.
            ASSERT_TRUE(x >= 0 && x < 512 && y >= 0 && y < 320) << name << " slot " << slot;
            const uint16_t v = p[static_cast<size_t>(319 - y) * 512 + x];  // bottom row first
            // The square has to be nearly white: the lowest value that passes is 0x739B, with red
            // 28, green 28 and blue 27 out of 31.
            EXPECT_TRUE((v >> 10 & 31) >= 28 && (v >> 5 & 31) >= 28 && (v & 31) >= 27)
                << name << " slot " << slot << " has 0x" << std::hex << v << " under its marker";
            ++squares;
        }
        // Keeps an area from passing merely because its slots were skipped: at least two markers
        // must have been checked.
        EXPECT_GT(squares, 1) << name;
    }
}

TEST_F(MediumPicturesTest, OpeningTitleAndEndingPicturesAreWritten) {
    std::vector<Expected> names = {
        {"SYSTEM\\KORVA.BMP", 640, 480},   {"SYSTEM\\TITLEX.BMP", 640, 480},
        {"SYSTEM\\TITLESX.BMP", 640, 480}, {"SYSTEM\\OSHIMAI.BMP", 640, 480},
        {"SYSTEM\\ENDX.BMP", 640, 480},    {"SYSTEM\\BADENDX2.BMP", 640, 240},
    };
    // The longest name built here has 18 characters, so 32 bytes are enough. push_back makes a
    // std::string from it, which lets the buffer be reused for the next name.
    char name[32];
    for (int n = 0; n < 14; ++n) {
        std::snprintf(name, sizeof name, "SYSTEM\\OP1_%02dX.BMP", n);
        names.push_back({name, 640, 480});
    }
    // Each number stands for one full-screen picture and eight of 512x288, one per letter A to H.
    // The 16 rounds add 144 names.
    for (int n = 0; n < 16; ++n) {
        std::snprintf(name, sizeof name, "SYSTEM\\EDC_%02dX.BMP", n);
        names.push_back({name, 640, 480});
        for (char ending = 'A'; ending <= 'H'; ++ending) {
            std::snprintf(name, sizeof name, "SYSTEM\\ED_%c%02dX.BMP", ending, n);
            names.push_back({name, 512, 288});
        }
    }
    expectAll(names);
}

}  // namespace
