// Molding bands and gems.
#include "medium/ornament.h"

#include <algorithm>
#include <cmath>

namespace vmtool {

// Gives the ornament its colours: a symmetric run of colour stops across a molding band, and a gem
// built from stacked discs.
Rgb moldingColour(float t) {
    using namespace palette;
    // Folds the band at its middle, so that t = 0.25 and t = 0.75 both give 0.5.
    const float d = std::clamp(std::min(t, 1 - t) * 2, 0.0f, 1.0f);  // 0 edge, 1 middle
    struct Stop {
        float at;
        Rgb colour;
    };
    static const Stop stops[] = {{0.00f, kBronze},   {0.14f, kBronze},    {0.24f, kGoldDeep},
                                 {0.40f, kGold},     {0.52f, kGoldLight}, {0.62f, kGold},
                                 {0.72f, kGoldDeep}, {0.80f, kInlay},     {1.00f, kInlay}};
    // Starts at 1 because each step mixes from the stop before it. For d = 0.32 the stops at 0.24
    // and 0.40 apply, giving an even mix of kGoldDeep and kGold.
    for (size_t i = 1; i < std::size(stops); ++i)
        if (d <= stops[i].at)
            return mix(stops[i - 1].colour, stops[i].colour,
                       (d - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return kInlay;
}

// The discs go from largest to smallest, each leaving a rim of the one below.
void paintGem(Canvas& canvas, float cx, float cy, float radius) {
    using namespace palette;
    canvas.fill(circle(cx, cy, radius + 1.0f), kBronze);
    canvas.fill(circle(cx, cy, radius), kGold);
    canvas.fill(circle(cx, cy, radius * 0.72f), [=](float x, float y) {
        // Measured over the full radius, so the smaller green disc shows only about 0.14 to 0.86
        // of the gradient.
        const float t = std::clamp((y - (cy - radius)) / (2 * radius), 0.0f, 1.0f);
        return mix(rgb(0x7FE0B5), rgb(0x0F5A3E), t);
    });
    canvas.fill(circle(cx - radius * 0.25f, cy - radius * 0.3f, radius * 0.22f), rgb(0xF4FFF8));
}

}  // namespace vmtool
