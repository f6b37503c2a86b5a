// Window sizes and picture placement of the real backend: plain arithmetic, tested alone.
#pragma once

#include "platform/screen_rects.h"

namespace platform::geometry {

constexpr int kMaxScale = 4;

// The window manager's frame around the window's client area.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The largest integer scale (1 to 4) at which the window (picture, a menu bar of
// barHeightPerScale pixels per scale step, and the frame) fits the usable desktop area;
// 1 when even that does not fit.
int fittingScale(WindowRect usable, Borders borders, int barHeightPerScale);
// The scale asked for (0: none) when it fits, otherwise the fitting scale.
int chooseScale(int requested, WindowRect usable, Borders borders, int barHeightPerScale);
// The largest rectangle of the picture's 4:3 aspect centred in the area, its free side
// rounded to the nearest pixel.
WindowRect letterbox(WindowRect area);
// The whole-number scale of the intermediate picture that a picture shown at a size between
// whole numbers is first enlarged to, pixel for pixel, before it is filtered down to its
// size: the next whole number above its size. 0 for a picture at a whole-number scale or
// smaller than the picture, which are drawn straight.
int sharpScale(WindowRect picture);
// A window position in picture coordinates (0..639, 0..479), clamped to the picture so
// that a pointer on a border or a letterbox bar still lands on its nearest edge pixel.
void toPicture(WindowRect picture, int windowX, int windowY, int& pictureX, int& pictureY);
// The window position at the middle of a picture pixel: toPicture's way back.
void fromPicture(WindowRect picture, int pictureX, int pictureY, int& windowX, int& windowY);

}  // namespace platform::geometry
