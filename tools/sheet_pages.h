// The pages of a scene as the game shows them, taken from a headless run of the engine, and
// the contact sheet that tiles them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vmtool {

// One page: the menu items chosen on the way to it (counted from 0), the frame of its run
// its wait was last shown on, and the screen of that frame (640x480 5-5-5 pixels, bottom row
// first, as the game's bitmap holds them). A menu the run stops at is a page too.
struct SheetPage {
    std::vector<int> choices;
    long frame = 0;
    bool menu = false;
    std::vector<uint16_t> bits;
};

// Where the engine runs a scene: the medium it reads, and a scratch folder for the
// installation and the home folders the run writes.
struct SheetRun {
    std::filesystem::path medium;
    std::filesystem::path scratch;
    long frames = 20000;  // frames before a run that never ends (a loop) is stopped
    int runs = 48;        // runs at the most: one per way through the menus
    int menuDepth = 4;    // menus answered on one way at the most
};

// Plays the scene (a .vms source or a built .SCR with its message block) on its own, every
// wait clicked through, once for each way through its menus (every item of every menu, up to
// the limits), and takes each page once, in the order first shown. False with problem when a
// run fails; a run stopped by the frames keeps the pages it showed.
bool takePages(const SheetRun& run, const std::filesystem::path& script,
               const std::filesystem::path& messages, std::vector<SheetPage>& pages,
               std::string& problem);

// A page reduced to a tile: kTileWidth x kTileHeight RGB, top row first, each pixel the mean
// of a 2x2 block of the screen with the 5-bit channels spread over 8 bits.
constexpr int kTileWidth = 320, kTileHeight = 240;
std::vector<uint8_t> tileOf(const uint16_t* bits);

// The sheet's layout: tiles in kSheetColumns columns, each with a strip above it that
// holds the page number.
constexpr int kSheetColumns = 4, kLabelHeight = 16, kTileGap = 8;
struct SheetPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};
SheetPicture sheetOf(const std::vector<SheetPage>& pages);
// The top left corner of page index i's tile in the sheet.
std::pair<int, int> tileCorner(size_t i);

}  // namespace vmtool
