// Text grids and windows: the cleared cell buffers behind the message and date windows.
#include "graphics/text_records.h"

#include <algorithm>
#include <cstring>

namespace graphics {

const char kNoText[] = "";

void setrect(platform::BitmapRect& record, int x, int y, int width, int height) {
    record = {static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width),
              static_cast<int16_t>(height)};
}

// Negative counts become 0 before the cast, as a direct cast to uint16_t would turn -1 into 65535.
// With null cells the grid keeps its size but has nothing to clear, and cleartextwin makes the
// same test before it writes.
void opentextgrid(TextGrid& grid, uint8_t* cells, int columns, int rows) {
    grid.cells = cells;
    grid.columns = static_cast<uint16_t>(std::max(columns, 0));
    grid.rows = static_cast<uint16_t>(std::max(rows, 0));
    // The cast widens the product before it is formed: two 16-bit counts multiply as int, which
    // 65535 x 65535 would overflow.
    if (cells) std::memset(cells, 0, static_cast<size_t>(grid.columns) * grid.rows);
    grid.originX = grid.originY = 0;
}

void settextorigin(TextGrid& grid, int x, int y) {
    grid.originX = static_cast<int16_t>(x);
    grid.originY = static_cast<int16_t>(y);
}

void opentextwin(TextWin& win, TextGrid& grid, int column, int row, int width, int height,
                 uint8_t fill) {
    win.grid = &grid;
    win.fill = fill;
    win.text = kNoText;
    win.hook = nullptr;
    // A window reaching past the grid is cut back to it (an empty grid gives an empty window).
    column = std::clamp(column, 0, std::max(grid.columns - 1, 0));
    row = std::clamp(row, 0, std::max(grid.rows - 1, 0));
    // Column and row are clamped first because the room left depends on them: on a 14-column grid,
    // column 10 with width 8 leaves width 4.
    width = std::clamp(width, 0, std::max(grid.columns - column, 0));
    height = std::clamp(height, 0, std::max(grid.rows - row, 0));
    win.firstColumn = static_cast<uint16_t>(column);
    win.firstRow = static_cast<uint16_t>(row);
    win.width = static_cast<uint16_t>(width);
    win.height = static_cast<uint16_t>(height);
    cleartextwin(win);
}

// The cells are bounded by the grid's present size as well, since the grid may have been opened
// again with fewer rows or columns after the window was clipped. The cursor and redraw flag are
// set even without cells.
void cleartextwin(TextWin& win) {
    const TextGrid* grid = win.grid;
    if (grid && grid->cells) {
        for (int r = win.firstRow; r < win.firstRow + win.height && r < grid->rows; ++r)
            for (int c = win.firstColumn; c < win.firstColumn + win.width && c < grid->columns; ++c)
                grid->cells[r * grid->columns + c] = win.fill;
    }
    win.cursorColumn = win.cursorRow = 0;
    win.redraw = 1;
}

// Only the pointer is kept, so the caller's text must outlive its use by the window. Null becomes
// kNoText.
void settextsrc(TextWin& win, const char* text) {
    win.printPosition = 0;
    win.text = text ? text : kNoText;
}

TextHook settexthook(TextWin& win, TextHook hook) {
    TextHook previous = win.hook;
    win.hook = hook;
    return previous;
}

int textwinbusy(const TextWin&) { return 0; }

}  // namespace graphics
