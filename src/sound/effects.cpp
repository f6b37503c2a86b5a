// Sound effects by number and by WAV code, with the telephone ringing.
#include "core/game_state.h"
#include "core/random.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_files.h"
#include "sound/sound_tables.h"

namespace sound {

namespace {

constexpr int kLastSpecialCode = 11;
constexpr int kRingingEffect = 19;
constexpr int kFirstRingCode = 49;  // PHONE30.WAV to PHONE32.WAV
constexpr int kRingSteps = 50;
constexpr int kStepsPerRing = 5;
constexpr uint32_t kRingStepMs = 20;

bool isTelephoneEffect(int n) { return n >= 17 && n <= 20; }

// About one second of ringing in short random pieces; the game stands still meanwhile.
void ringForASecond() {
    for (int step = 0; step < kRingSteps; ++step) {
        if (step % kStepsPerRing == 0) seplay(kFirstRingCode + core::gameRandom() % 3);
        platform::sleepMs(kRingStepMs);
        core::endOfFrameStep();
    }
}

}  // namespace

void seplay(int code) {
    if (soundState().soundFlag == 0) return;
    if (const char* file = effectCodeFile(code)) {
        playWavFile(std::string("WAVE\\") + file);
        return;
    }
    platform::playWav({});
}

void effect(int n) {
    platform::trace("effect(%d)", n);
    const auto code = effectCode(n);
    if (!code) {
        platform::trace("effect(%d): no such effect number", n);
        return;
    }
    platform::trace("SndPlayXa(-1, %d)", *code);
    if (*code <= kLastSpecialCode) {
        SndPlayXa(-1, *code);
        return;
    }
    // The ringing telephone silences the tune for good: row 21 does not loop.
    if (isTelephoneEffect(n)) midiselect(kTelephoneRow);
    if (n == kRingingEffect) {
        ringForASecond();
        return;
    }
    seplay(*code);
}

}  // namespace sound
