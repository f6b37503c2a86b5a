// The start-up image set: frame tiles, date plate, wall and marker mask, read once.
#pragma once

#include <array>
#include <cstdint>

namespace graphics {

constexpr int kTileWidth = 12;
constexpr int kMesTileRows = 7;
constexpr int kCommTileRows = 6;
constexpr int kCommHalfTileRows = 3;
constexpr int kTileCount = 15;
constexpr int kFullCommTiles = 12;  // commTiles 12-14 are half height
constexpr int kPlateWidth = 384, kPlateRows = 23;
constexpr int kWallWidth = 640, kWallRows = 240;
constexpr int kWallPixels = kWallWidth * kWallRows;
constexpr int kMaskPixels = 512;

using MesTile = std::array<uint16_t, kTileWidth * kMesTileRows>;
using CommTile = std::array<uint16_t, kTileWidth * kCommTileRows>;

struct SysImages {
    std::array<MesTile, kTileCount> mesTiles{};
    std::array<CommTile, kTileCount> commTiles{};  // 12-14 use their first 36 pixels
    std::array<uint16_t, kPlateWidth * kPlateRows> plateImage{};
    std::array<uint16_t, kWallPixels> wallImage{};
    std::array<uint16_t, kMaskPixels> maskImage{};
};

SysImages& sysImages();
void resetSysImages();

// Reads the whole set from the source folder. A missing or damaged file leaves its picture
// blank (transparent) and traces why.
void loadsysimages();

}  // namespace graphics
