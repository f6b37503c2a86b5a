// The menu bar drawn at the top of the main window, with SDL_ttf for its labels.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/menu_model.h"

namespace platform::menu_bar {

// AR PL UMing as Debian installs it: the bar's font unless --font names another.
constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/arphic/uming.ttc";

// Opens the label font (face 0 of fontFile) at the bar's size for this window scale and
// measures every label. Returns an empty string, or a message naming the font file.
std::string open(const std::string& fontFile, int scale);
// Reopens the label font for another window scale while the font renderer stays up (the
// game's own font lives on it).
std::string rescale(const std::string& fontFile, int scale);
void close();
menu::MenuBar& model();
// The labels' font (null while closed): our own dialogs write with it too.
TTF_Font* font();
// Draws the bar across the window's width and the open popup, if any.
void draw(SDL_Renderer* renderer, int windowWidth);

}  // namespace platform::menu_bar
