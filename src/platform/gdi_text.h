// The game's text font: loading it for the GDI text output of the off-screen bitmap.
#pragma once

#include <string>

namespace platform {

// Loads the font text output draws with (TrueType size 30: 32-pixel cells): fontFile when
// given, else "AR PL UMing CN" found through fontconfig or at its Debian path. Returns an
// error naming the file only when a given fontFile cannot be used. When the default font is
// missing, one trace line names where it was looked for and text output draws nothing.
std::string loadGameFont(const std::string& fontFile);
// True while a font is loaded.
bool gameFontLoaded();
// Closes the font; text output draws nothing until a font is loaded again.
void unloadGameFont();

}  // namespace platform
