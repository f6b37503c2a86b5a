// A tiny block font for captions on the generated pictures: capitals, digits and a few
// signs, five by seven cells, drawn as small rounded squares.
#pragma once

#include <string_view>

#include "medium/canvas.h"

namespace vmtool {

// Width of a caption in pixels; cell is the size of one font cell.
float captionWidth(std::string_view text, float cell);
// Paints text with its top-left at (x, y), with a shadow one cell down-right; characters
// the font lacks are left as gaps (lower case is drawn as capitals).
void paintCaption(Canvas& canvas, float x, float y, std::string_view text, float cell, Rgb colour,
                  Rgb shadow);
// The same centred on x.
void paintCaptionCentred(Canvas& canvas, float x, float y, std::string_view text, float cell,
                         Rgb colour, Rgb shadow);

}  // namespace vmtool
