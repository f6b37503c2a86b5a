// Finished pictures kept in memory at eight bits a channel, and drawn scaled into a canvas:
// how a place or a portrait painted once is reused in larger compositions.
#pragma once

#include <cstdint>
#include <vector>

#include "medium/canvas.h"

namespace vmtool {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first; alpha from the coverage
};

Image toImage(const Canvas& canvas);
Canvas toCanvas(const Image& image);

// Where a picture goes: its top-left corner on the canvas and its size there.
struct Placement {
    float x = 0, y = 0, scale = 1;
};

// Draws the picture (bilinear, its coverage as alpha) times opacity, each channel multiplied
// by filter (1 keeps it): a figure taking on the light of the scene it is put in.
void drawImage(Canvas& canvas, const Image& image, Placement at, float opacity = 1,
               Rgb filter = {1, 1, 1});
// Draws only the picture's outline filled with one colour: a figure against the light.
void drawSilhouette(Canvas& canvas, const Image& image, Placement at, Rgb colour,
                    float opacity = 1);

}  // namespace vmtool
