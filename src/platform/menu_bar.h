// The menu bar drawn at the top of the main window, with SDL_ttf for its labels.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/menu_model.h"

namespace platform::menu_bar {

// Opens the label font (face 0 of fontFile) at the bar's size for this window scale and
// measures every label. Returns an empty string, or a message naming the font file.
std::string open(const std::string& fontFile, int scale);
void close();
menu::MenuBar& model();
// Draws the bar across the window's width and the open popup, if any.
void draw(SDL_Renderer* renderer, int windowWidth);

}  // namespace platform::menu_bar
