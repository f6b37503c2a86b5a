// The list window: a column of text rows moved up and down under a fixed highlight line.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "graphics/text_records.h"
#include "platform/screen_rects.h"

namespace msgwin {

constexpr int kListItemCapacity = 26;  // the sound test's 26 effects; the save screen has 25 rows
constexpr int kListItemBytes = 127;    // 126 bytes of text and the NUL
constexpr int kNotDrawn = -7;          // highlighted before the list was first drawn
constexpr int kListMaxColumns = 12;    // the widest style
constexpr int kStyle0Columns = 9;      // the script menus' style, set before the day loop
// The rows' text is clipped this many pixels beyond a list's n columns.
constexpr int kListClipMargin = 12;

// The window rectangle is at most 16 n + 36 pixels wide and 174 rows high.
constexpr int kListBackgroundPixels = (16 * kListMaxColumns + 36) * 174;

struct ListWindow {
    bool active = false;
    int32_t choiceOpen = 0;  // a list has been opened and not closed since
    bool visible = false;
    int count = 0;
    std::array<std::array<char, kListItemBytes>, kListItemCapacity> items{};
    int row = 0;                  // highlighted item from 1; 0 = above the first item
    int offset = 0;               // item i stands on line offset + i; line 1 is the highlight line
    int highlighted = kNotDrawn;  // row - 1 as last drawn; read by every user of the list
    bool forceRedraw = false;
    int dragCounter = 0;
    int previousPointerY = 0;
    bool backgroundSaved = false;
    int16_t x = 232, y = 44;  // half-pixel units
    int n = 11;               // width in 16-pixel columns
    platform::WindowRect clip;     // the rows' text is clipped to it
    platform::WindowRect window;   // saved and restored around the list
    platform::WindowRect savedAt;  // where the background was taken
    std::array<uint16_t, kListBackgroundPixels> background{};
    std::array<uint8_t, 14 * 7> cells{};
    graphics::TextGrid grid;
    graphics::TextWin textWin;
};

ListWindow& listWindow();
void resetListWindow();

// At game start: inactive, visible, X 232, Y 44, 11 columns, rectangles computed; opens
// the text grid and lets the date plate print through the list's clip rectangle.
void listinit();
// Style 1: X 208, 12 columns; style 0: X 232, 9 columns; both Y 44. Rectangles unchanged.
void liststyle(int style);
// Moves the list (half-pixel units) and recomputes both rectangles.
void listplace(int x, int y);
// Opens a list of texts (the first 26, each cut to 126 bytes) with row first on the
// highlight line; -1 and no change while a list is open.
int listopen(std::span<const std::string_view> texts, int first);
void listclose();
// Off puts the saved background back.
void listshow(int on);
int listvisible();
// Per-frame step: follows pointerY and redraws when the row changes.
void liststep(int layerSet);
// One row at the text window's origin, clipped: black shadow, then white.
void listtext(std::string_view text);

// The background under the window rectangle, taken again (after the scene below changed).
void savelistbackground();

}  // namespace msgwin
