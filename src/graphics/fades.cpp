// Fades to black or white and back in, over the whole bitmap.
#include <algorithm>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/effects.h"
#include "graphics/effects_state.h"
#include "graphics/fade_passes.h"
#include "graphics/layers.h"

namespace graphics {

namespace {

enum FadeState : int32_t { kNoFade = 0, kToBlack = 1, kFadingIn = 2, kToWhite = 3 };

// A fade-in during the day loop shows the scene as the layers would draw it now, not what
// was left in the bitmap while the screen was held.
void rebuildScene() {
    // In event mode or outside the day loop the bitmap is left alone, and the fade-in brings up
    // what it already holds.
    if (core::getWork(core::kWorkEventMode) != 0 || core::getMode() != core::Day) return;
    auto& l = layerState();
    l.wallDirty = 1;
    l.bgDirty = 1;
    drawwall();
    drawbglayer();
    if (l.cgLayerOn) {
        l.cgDirty = 1;
        drawcglayer();
    }
}

// Needs no copy, as each pass works on the last one's result: a channel of 31 goes 22, 11, 5, 2,
// 1, 0. fadeState stays set afterwards, which holds the screen.
void fadeToBlack(uint16_t* screen) {
    effectsState().fadeWhite = 0;
    for (int pass = 0; pass < kFadeOutPasses; ++pass) {
        darkenPass(screen, platform::kScreenPixels, pass);
        effectsState().presentFrame();
    }
}

void fadeToWhite(uint16_t* screen, uint16_t* target) {
    // Every step is computed from this untouched copy, so rounding does not add up: a channel of
    // 20 goes 22, 25, 28, 31.
    std::copy(screen, screen + platform::kScreenPixels, target);
    effectsState().fadeWhite = 1;
    for (int step = 1; step <= kFadeSteps; ++step) {
        quartersOfWhite(target, screen, platform::kScreenPixels, step);
        effectsState().presentFrame();
    }
}

void fadeIn(uint16_t* screen, uint16_t* target) {
    // Must come before the copy, or the fade would end on the old picture.
    rebuildScene();
    std::copy(screen, screen + platform::kScreenPixels, target);
    const bool fromWhite = effectsState().fadeWhite != 0;
    // From black the quarters run 1 to 4, from white 3 to 0; either way the last frame is the
    // target itself.
    for (int step = kFadeSteps - 1; step >= 0; --step) {
        if (fromWhite)
            quartersOfWhite(target, screen, platform::kScreenPixels, step);
        else
            quartersOfBlack(target, screen, platform::kScreenPixels, kFadeSteps - step);
        effectsState().presentFrame();
    }
    effectsState().fadeState = kNoFade;
}

}  // namespace

void runfade() {
    uint16_t* screen = platform::screenBits();
    uint16_t* copy = effectBuffers().fadeCopy.data();
    switch (effectsState().fadeState) {
        case kToBlack:
            fadeToBlack(screen);
            break;
        case kFadingIn:
            fadeIn(screen, copy);
            break;
        case kToWhite:
            fadeToWhite(screen, copy);
            break;
        default:
            break;
    }
}

void fadeout(int a, int b) {
    platform::trace("fadeout(%d,%d) ", a, b);
    auto& e = effectsState();
    // Once a fade-out holds the screen, further ones do nothing until a fade-in clears the state.
    if (e.fadeState != kNoFade) return;
    e.fadeState = a != 0 ? kToBlack : kNoFade;
    // White wins when both arguments are set.
    if (b != 0) e.fadeState = kToWhite;
    runfade();
}

void fadein(int n) {
    platform::trace("fadein(%d) ", n);
    auto& e = effectsState();
    e.fadeState = kFadingIn;
    // The size of n does not matter, only whether it is 0. With 0 the bitmap is presented as it
    // stands, without rebuildScene.
    if (n != 0) {
        runfade();
    } else {
        e.presentFrame();
        e.fadeState = kNoFade;
    }
}

}  // namespace graphics
