// Whole-screen effects that run to completion inside the call: fades, flash, quake, waits.
// Each frame of an effect is one present of the bitmap.
#pragma once

namespace graphics {

// Brings up the bitmap: n = 0 at once, otherwise in four steps from black, or from white
// when the last fade-out went to white.
void fadein(int n);
// Fades to black (a != 0, b = 0) or to white (b != 0) and holds the screen there; nothing
// if both are 0 or a fade-out already holds the screen.
void fadeout(int a, int b);
// Runs the fade that fadeState names; nothing for 0.
void runfade();
// Flashes the screen white count times; a is not used.
void flash(int a, int count);
// Shakes the screen sideways.
void quake();
// Waits 60 ms, whatever n is.
void vsyncs(int n);
// Waits about 3.8 seconds, then stops the music.
void musicfade();

}  // namespace graphics
