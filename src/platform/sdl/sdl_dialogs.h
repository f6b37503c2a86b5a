// The real backend's dialogs: our own modal boxes in the game window, and the help viewer.
#pragma once

#include <string>
#include <string_view>

namespace platform::sdl_dialogs {

// A modal box with an OK button over the picture, in the menu bar's font; the frame tick
// stands still until it is answered. Before the game window exists the text goes to
// standard error, and a plain box (whose X11 fonts have no Chinese) shows englishAscii, or
// the text itself when it is plain ASCII.
void messageBox(std::string_view textUtf8, std::string_view captionUtf8,
                std::string_view englishAscii = {});
void about();
// Opens the help page next to the program with xdg-open, without waiting for it. Returns
// what the player should be told when it cannot be opened, naming the page; else empty.
std::string openHelp();
// Collects help viewers that have exited, so none lingers as a zombie. Returns what the
// player should be told when one failed; else empty.
std::string reapHelpViewers();

}  // namespace platform::sdl_dialogs
