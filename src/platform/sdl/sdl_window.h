// The real backend's window state, shared by the window code and the event translation.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/backend.h"
#include "platform/host/single_instance.h"
#include "platform/window_geometry.h"

namespace platform::sdl_window {

struct SdlState {
    Options options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    // The picture enlarged pixel for pixel to sharpScale, for a size between whole scales.
    SDL_Texture* sharp = nullptr;
    int sharpScale = 0;
    int scale = 1;
    // The software renderer draws into the window's own pixels, which stay between presents.
    bool softwareRenderer = false;
    bool fullScreen = false;
    bool barShown = true;
    bool audioStarted = false;
    Uint64 nextTick = 0;
    // Keys and buttons as of the event being handled: SDL's own state already holds the
    // end of the burst, so a quick click would read as released at its own press.
    std::array<Uint8, SDL_NUM_SCANCODES> keysDown{};
    Uint32 buttonsDown = 0;
    // An open modal box, drawn over everything else.
    SDL_Texture* overlay = nullptr;
    SDL_Rect overlayRect{};
    single_instance::Instance instance;
};

SdlState& ss();

// Height of the menu bar above the picture; 0 while the bar is hidden.
int barTop();
// Where the 640 x 480 picture stands in the window, letterboxed.
WindowRect pictureRect();
// Whether the picture stands at a whole-number scale, each of its pixels a square of window
// pixels.
bool exactScale(const WindowRect& picture);
// Draws the last uploaded picture into its place in the window: pixel for pixel at a whole
// scale, otherwise enlarged pixel for pixel to the next whole scale and then filtered down,
// which keeps its edges sharp where filtering it up straight would blur them.
void drawPicture(const WindowRect& picture);
// Draws the whole window from the last uploaded picture: the picture, the bar, the popup.
void redraw();
// Uploads the whole bitmap and draws the whole window.
void showBits(const uint16_t* bits);
// The paint step: uploads the rows invalidated since the last one and shows only the area
// invalidated; a frame that invalidated nothing shows nothing.
void paintInvalidArea(const uint16_t* bits);

}  // namespace platform::sdl_window
