// The framed boxes of the message window and the menu window, assembled from tiles.
#pragma once

namespace graphics {

// The message frame around the panel at (x, y), w x h, in bitmap coordinates: a ring of
// mesTiles with blend 0 and the panel with blend 2 (half tint).
void mesframe(int x, int y, int w, int h);
// The menu frame: a ring of commTiles and a dark panel (blend 1) with a brighter band of
// three rows (blend 2) where the highlighted item stands.
void commframe(int x, int y, int w, int h);

}  // namespace graphics
