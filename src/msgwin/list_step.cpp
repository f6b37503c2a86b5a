// The list window's per-frame step: pointer motion moves the list, a new row redraws it.
#include <algorithm>

#include "core/game_state.h"
#include "graphics/bitmap.h"
#include "graphics/frames.h"
#include "msgwin/list_window.h"

namespace msgwin {

namespace {

// A jump of more than this many pixels in one frame, or motion in one direction for more
// than this many frames, moves the list by one item.
constexpr int kDragLimit = 16;

void followPointer(ListWindow& l) {
    const int y = core::gameGlobals().pointerY;
    if (y == l.previousPointerY) return;
    const int d = y - l.previousPointerY;
    if (d > 0) {
        l.dragCounter -= 1;
        if (l.dragCounter < -kDragLimit || d > kDragLimit) {
            l.dragCounter = 0;
            l.offset = std::max(l.offset - 1, 2 - l.count);
            l.row = std::min(l.row + 1, l.count);
        }
    } else {
        l.dragCounter += 1;
        if (l.dragCounter > kDragLimit || d < -kDragLimit) {
            l.dragCounter = 0;
            l.offset = std::min(l.offset + 1, 1);
            l.row = std::max(l.row - 1, 1);
        }
    }
    l.previousPointerY = y;
}

void drawItem(ListWindow& l, int i, int screenY) {
    graphics::settextorigin(l.grid, 2 * l.x, screenY);
    listtext(l.items[i].data());
}

}  // namespace

void liststep(int) {
    auto& l = listWindow();
    if (!l.active) return;
    followPointer(l);
    if (l.row - 1 == l.highlighted && !l.forceRedraw) return;
    graphics::putrect(platform::toBitmap(l.savedAt), l.background);
    for (int i = std::max(l.row - 4, 0); i <= std::min(l.row + 2, l.count - 1); ++i)
        drawItem(l, i, 2 * (18 * (l.offset + i) + l.y) - 2);
    l.forceRedraw = false;
    if (!l.visible) return;
    graphics::commframe(2 * l.x, 2 * (176 - l.y), 16 * l.n + 14, 70);
    if (l.row >= 1) drawItem(l, l.row - 1, 2 * l.y + 34);
    platform::invalidateRect(l.window);
    l.highlighted = l.row - 1;
}

}  // namespace msgwin
