// The guide character's wait icon over a finished message page, and the pixels under it.
#pragma once

namespace graphics {

// Saves the 32 x 32 pixels under the wait icon; the message window calls it after each
// redraw. Until the first save the icon is drawn straight over the screen.
void saveWaitIconBackground();
// Forgets the saved pixels (a new run, or a test starting clean).
void resetWaitIconBackground();
// Puts the saved pixels back and draws frame 0 to 2 of the guide's icon over them.
void drawWaitIcon(int guide, int frame);

}  // namespace graphics
