// Where a block of text stands on the screen: rectangle records, text grids and text windows.
#pragma once

#include <cstdint>

#include "platform/screen_rects.h"

namespace graphics {

struct TextGrid {
    uint8_t* cells = nullptr;  // caller-owned, columns x rows bytes
    uint16_t columns = 0, rows = 0;
    int16_t originX = 0, originY = 0;  // window position of the first character
};

// The text of a window that has none: one object, so that every empty window points at the
// same place and a window read back from a file points where it did.
extern const char kNoText[];

// A marker command run by the text's owner: argv[0] is the name; true while it is in progress.
using TextHook = bool (*)(int argc, char** argv);

struct TextWin {
    int16_t cursorColumn = 0, cursorRow = 0;
    uint16_t firstColumn = 0, firstRow = 0;
    uint16_t width = 0, height = 0;
    int16_t redraw = 0;
    uint8_t fill = 0;
    uint8_t printPosition = 0;
    TextGrid* grid = nullptr;
    const char* text = kNoText;
    TextHook hook = nullptr;
};

// The record holds 16-bit values: each is cut to its low 16 bits, sign included.
void setrect(platform::BitmapRect& record, int x, int y, int width, int height);

void opentextgrid(TextGrid& grid, uint8_t* cells, int columns, int rows);
void settextorigin(TextGrid& grid, int x, int y);
// Binds the window to the grid, clipped to it, and clears it.
void opentextwin(TextWin& win, TextGrid& grid, int column, int row, int width, int height,
                 uint8_t fill);
void cleartextwin(TextWin& win);
void settextsrc(TextWin& win, const char* text);
// Stores the hook and returns the previous one.
TextHook settexthook(TextWin& win, TextHook hook);
// Printing is immediate, so a window is never busy.
int textwinbusy(const TextWin& win);

}  // namespace graphics
