// Full-screen pictures composed from the town's places and its people: the event pictures,
// the opening slides and the ending pictures share these recipes.
#pragma once

#include <cstdint>
#include <vector>

#include "medium/canvas.h"
#include "medium/cast.h"
#include "medium/scene_light.h"

namespace vmtool {

enum class Framing {
    Portrait,    // the person close, off centre, the place soft behind
    Wide,        // the person small in the whole place
    Silhouette,  // the person dark against the evening or night sky
    Pair,        // two people side by side
};

struct Composition {
    int place;
    Light light;
    Framing framing;
    int cast, partner;  // partner only for Pair
    Expression face;
    bool onRight;  // the person stands right of the centre
    float zoom;    // 1 as framed; a little more draws the person closer
};

// The people of the event pictures by letter: A to L one person each, M two together.
inline constexpr int kPeopleCount = 13;
// The places where a person's scenes happen (person 0 to 12).
const std::vector<int>& hauntsOf(int person);

// Paints the composition to fill a canvas of the given size.
Canvas compose(const Composition& composition, int width, int height);
// A place filling a full-screen picture, darkened towards the edges by vignetting.
Canvas placeBackdrop(int place, Light light, float vignetting);
// Black bars at the top and bottom with a caption in the lower one, as in a film.
void letterbox(Canvas& canvas, float bar, const char* caption);
// Sepia, for memories.
void sepia(Canvas& canvas);

}  // namespace vmtool
