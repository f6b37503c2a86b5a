// The persistent form of a text grid and window held in a record: their pointers, which point
// into live records, rebuilt on read.
#pragma once

#include <span>

#include "core/state_stream.h"
#include "graphics/text_records.h"

namespace graphics {

// After the owning record's bytes: the grid's cells, the window's grid and text, and its
// hook as an index into the hooks it may hold.
void writeTextPointers(core::StateWriter& w, const TextGrid& grid, const TextWin& win,
                       std::span<const TextHook> hooks);
void readTextPointers(core::StateReader& r, TextGrid& grid, TextWin& win,
                      std::span<const TextHook> hooks);

}  // namespace graphics
