// Draws one of our own modal boxes with SDL_ttf, in the colours of the menu bar.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/dialog_model.h"

namespace platform::dialog {

// The box as a picture of box.frame's size (ARGB8888), or null with SDL's error set.
SDL_Surface* drawBox(const Box& box, TTF_Font* font);
// Lays a box out in the font: widths and line height are the font's.
Box layoutInFont(std::string_view caption, std::string_view text, std::vector<Button> buttons,
                 int cancel, TTF_Font* font, WindowRect area, int scale);

}  // namespace platform::dialog
