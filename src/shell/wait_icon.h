// The pixels under the wait icon, so that the icon animates over a finished message page.
#pragma once

namespace shell {

// Saves the 32 x 32 pixels under the wait icon; the message window calls it after each
// redraw. Until the first save the icon is drawn straight over the screen.
void saveWaitIconBackground();
// Forgets the saved pixels (a new run, or a test starting clean).
void resetWaitIconBackground();

}  // namespace shell
