// vmtool list: one row per entry of the engine's own tables, in their order.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphics/name_tables.h"
#include "script/places.h"
#include "sound/sound_tables.h"
#include "subcommand.h"

namespace {

// The rows a list prints (its comment lines left out), and its exit status.
std::vector<std::string> rowsOf(const std::string& table, int& status) {
    testing::internal::CaptureStdout();
    status = vmtool::runList({table});
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> rows;
    for (std::string line; std::getline(out, line);)
        if (!line.empty() && line[0] != '#') rows.push_back(line);
    return rows;
}

TEST(List, PrintsEveryEntryOfTheEnginesTables) {
    const struct {
        const char* table;
        size_t rows;
        size_t row;            // a row to look at
        const char* contains;  // what that row names
    } cases[] = {
        {"bg", graphics::kBackgroundCount, 50, "SYSTEM\\BG_BLCKs.BMP"},
        {"cg", graphics::kCharacterPictureCount, 102, "CH_M010.GNA"},
        {"event", graphics::kEventPictureCount, 196, "E_BLACK"},
        {"area", script::kAreaCount, 6, "MAP_T07A.BMP/MAP_T07B.BMP"},
        {"bgm", sound::kMusicRows.size() + 13, 26, "100  (silence"},
        {"effect", sound::kEffectCodes.size(), 0, "  1  WAVE\\ENGINE1.WAV"},
        {"voice", sound::kVoiceGroupNames.size(), 11, "WAVE\\SS999.WAV"},
        {"place", script::kPlaceCount + 1, 0, "  0  "},
        // 31 tiles, the wall and the mask; the frame; 83 backgrounds, 103 characters, 194
        // distinct event pictures, 9 maps, 8 area pictures, 24 markers, 21 icons, the second
        // wall and 163 pictures of the opening, the finale and the credits.
        {"picture", 642, 0, "Comm0.bmp                    tile    -      12x6"},
    };
    for (const auto& c : cases) {
        int status = -1;
        const auto rows = rowsOf(c.table, status);
        EXPECT_EQ(status, 0) << c.table;
        ASSERT_EQ(rows.size(), c.rows) << c.table;
        EXPECT_NE(rows[c.row].find(c.contains), std::string::npos)
            << c.table << ": " << rows[c.row];
    }
    int status = 0;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(rowsOf("music", status).empty());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
}

}  // namespace
