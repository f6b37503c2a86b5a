// Watching the frames of an effect: each present records chosen pixels and the clock.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace graphics_test {

struct EffectFrames {
    std::vector<std::pair<int, int>> probes;    // bitmap coordinates
    std::vector<std::vector<uint16_t>> frames;  // the probes' values at each present
    std::vector<uint32_t> clocks;               // the clock at each present
    // Called at each present with its number from 0, after the probes are taken.
    void (*onFrame)(int frame) = nullptr;
};

// Starts recording every effect frame with these probes (replacing an earlier recording).
EffectFrames& watchFrames(std::vector<std::pair<int, int>> probes);
EffectFrames& effectFrames();

// Channel values of a 5-5-5 pixel, and the pixel of three channels.
struct Channels {
    int red, green, blue;
    bool operator==(const Channels&) const = default;
};
Channels channels(uint16_t p);
uint16_t rgb(int red, int green, int blue);

}  // namespace graphics_test
