// Tells a tune's natural end from a tune that stopped without having played.
#pragma once

#include <cstdint>

namespace platform {

// A looping tune is handed to the synthesizer for this many passes, never for ever: a tune it
// cannot play makes it start the tune again at once, and with no end to the passes that would
// hold the audio thread, and the mixer's lock with it, for good. After the passes (hours of a
// real tune) the end notification makes the game start the row again.
constexpr int kLoopPasses = 1000;

class TuneWatch {
public:
    // A tune of one pass of passMs starts playing at nowMs.
    void started(uint32_t nowMs, uint32_t passMs) {
        startMs_ = nowMs;
        passMs_ = passMs;
    }
    // The tune stopped at nowMs: true when that is an end, false when it came before half a
    // pass had played, which no tune that yields its samples does.
    bool playedToItsEnd(uint32_t nowMs) const { return uint64_t(nowMs - startMs_) * 2 >= passMs_; }

private:
    uint32_t startMs_ = 0;
    uint32_t passMs_ = 0;
};

}  // namespace platform
