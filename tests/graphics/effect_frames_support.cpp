// The frame recorder of the effect tests.
#include "graphics/effect_frames.h"
#include "graphics/effects_state.h"
#include "platform/platform.h"

namespace graphics_test {

namespace {

// Records what an effect shows, frame by frame, in one shared log. watchFrames clears that log and
// installs recordFrame as the effects' presentFrame hook; each call then presents first and reads
// the probes afterwards. Probes must lie on the 640 by 480 screen, as they are not checked.
void recordFrame() {
    platform::present();
    auto& log = effectFrames();
    std::vector<uint16_t> values;
    for (auto [x, y] : log.probes) values.push_back(platform::screenBits()[y * 640 + x]);
    log.frames.push_back(std::move(values));
    log.clocks.push_back(platform::clockMs());
    if (log.onFrame) log.onFrame(static_cast<int>(log.frames.size()) - 1);
}

}  // namespace

EffectFrames& effectFrames() {
    static EffectFrames log;
    return log;
}

EffectFrames& watchFrames(std::vector<std::pair<int, int>> probes) {
    auto& log = effectFrames();
    // Clears onFrame too, so set it after this call. The log object itself stays, and earlier
    // references to it remain valid.
    log = EffectFrames{};
    log.probes = std::move(probes);
    graphics::effectsState().presentFrame = recordFrame;
    return log;
}

Channels channels(uint16_t p) { return {(p >> 10) & 31, (p >> 5) & 31, p & 31}; }

// Each channel must be 0 to 31, or it runs into its neighbour.
uint16_t rgb(int red, int green, int blue) {
    return static_cast<uint16_t>(red << 10 | green << 5 | blue);
}

}  // namespace graphics_test
