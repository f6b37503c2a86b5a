// The brass-and-green ornament shared by the frames, the date plate and the main frame.
#pragma once

#include "medium/canvas.h"

namespace vmtool {

namespace palette {
inline constexpr Rgb kBronze = rgb(0x46301A);  // dark outline
inline constexpr Rgb kGold = rgb(0xC99A45);
inline constexpr Rgb kGoldLight = rgb(0xF5DC92);
inline constexpr Rgb kGoldDeep = rgb(0x8E6527);
inline constexpr Rgb kInlay = rgb(0x1F4F3C);  // deep green between the gold lines
inline constexpr Rgb kGem = rgb(0x2FA37A);
inline constexpr Rgb kPanelLine = rgb(0x9C8550);  // the thin line inside the glass panels
inline constexpr Rgb kPanelKey = rgb(0x284838);   // reads as the blend key 0x1527
}  // namespace palette

// Colour across a molding band that reads the same from both sides: t from 0 (one edge) to
// 1 (the other): bronze edge, gold, highlight, green inlay in the middle.
Rgb moldingColour(float t);

// A round green gem with a gold setting and a highlight.
void paintGem(Canvas& canvas, float cx, float cy, float radius);

}  // namespace vmtool
