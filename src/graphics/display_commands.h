// The display commands: what the scenario and the shell ask the screen to show. They set
// the layers' pictures and switches, draw at once what must appear at once, and leave the
// rest to the next frame's layer updates. A number outside its name table is traced and
// changes nothing.
#pragma once

#include <string>
#include <string_view>

namespace graphics {

// Background n (0 to 50) of the day or night table inside the frame; negative: nothing.
void dispbg(int n);
void bg(int n);           // dispbg, traced as the script command
void dispplacebg(int n);  // dispbg for a place of the day loop
// Character picture n (0 to 102) over the redrawn scene; negative removes the character.
void dispcg(int n);
void cg(int n, int unused);  // dispcg, traced as the script command
// The script command CG shows its picture again even when it is the one shown.
void raiseCgDirty();
// The wall, if it must be drawn.
void kabe();
// All layers off, and the bad-ending wall from the next wall redraw on.
void kabe2();
void gcls();
// Ends a full-screen picture: the layers come back.
void dispframe();
// The date line from the calendar and the clock.
void dispdate();
// The city map, captured for the markers and the menu.
void dispcitymap();
// Area map n (0 to 7), captured likewise.
void dispareacg(int n);
// Event picture n (0 to 196) over the whole screen, in event mode only.
void ecg(int n);
// Opening, title and ending pictures over the whole screen (names below SYSTEM).
void opcg(std::string_view name);
void fin();
void edcg(std::string_view picture, std::string_view background);
// Scrolls from the screen to event picture n: mode 0 upwards, mode 2 to the left, any
// other mode nothing. x is only traced.
void eventscroll(int n, int mode, int x);

// The date line of a calendar day and time, GBK; the date plate keeps what fits its buffer.
std::string dateLine(int month, int day, int hour, int minute);

}  // namespace graphics
