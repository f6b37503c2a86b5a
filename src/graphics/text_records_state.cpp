// The persistent form of text grids and windows.
#include "graphics/text_records_state.h"

namespace graphics {

void writeTextPointers(core::StateWriter& w, const TextGrid& grid, const TextWin& win,
                       std::span<const TextHook> hooks) {
    w.pointer(grid.cells);
    w.pointer(win.grid);
    // Any other empty text reads back as the one empty text.
    const bool ownText = core::StateWriter::holds(win.text);
    if (!ownText && win.text && *win.text) w.refuse("a window text outside every record");
    w.value(ownText);
    if (ownText) w.pointer(win.text);
    w.function(win.hook, hooks);
}

void readTextPointers(core::StateReader& r, TextGrid& grid, TextWin& win,
                      std::span<const TextHook> hooks) {
    r.pointer(grid.cells);
    r.pointer(win.grid);
    bool ownText = false;
    r.value(ownText);
    win.text = kNoText;
    if (ownText) r.pointer(win.text);
    r.function(win.hook, hooks);
}

}  // namespace graphics
