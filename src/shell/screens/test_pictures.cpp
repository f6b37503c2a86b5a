// The test mode's picture screens: every character picture over the wall, and every event
// picture, stepped through one by one.
#include <cstdio>
#include <string>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "msgwin/list_window.h"
#include "platform/platform.h"
#include "shell/screens/gbk_items.h"
#include "shell/screens/screen_state.h"
#include "shell/screens/test_lists.h"
#include "shell/screens/test_pictures.h"

namespace shell {

namespace {

// Steps through pictures by index, with a list whose rows move back or forward. Each step function
// sets up its screen while list.shown is 0, then handles a confirm, then a cancel. A confirm
// changes the index through stepIndex, and showIfChanged draws only when the index differs from
// lastShown. Cursor rows count from 1 while the highlighted index counts from 0, hence the + 1
// after each confirm.
enum PictureRow : int { Previous = 2, Next = 3, Background = 5 };
// The event list opens on the forward row, so repeated confirms page through the pictures.
constexpr int kEventFirstRow = 3;

std::string label(const char* format, int index) {
    char text[16];
    std::snprintf(text, sizeof text, format, index);
    return text;
}

// The label row, the two stepping rows, a second label and, for characters, the wall switch.
void openPictureList(const PictureTest& p, const char* format, bool withBackground) {
    static const GbkItems words{"之前", "连续", "背景"};
    const std::string text = label(format, p.index);
    // The same label fills rows 1 and 4, and the wall switch comes last, so the event list can
    // leave it out by taking four rows.
    const std::string_view rows[] = {text, words[0], words[1], text, words[2]};
    msgwin::listclose();
    msgwin::listopen(std::span(rows, withBackground ? 5 : 4), p.list.cursor);
    msgwin::listWindow().forceRedraw = true;
}

// Shows the picture of the index if it is not the one shown, and reopens the list.
template <class Show>
void showIfChanged(PictureTest& p, Show show, const char* format, bool withBackground) {
    // A lastShown of -1 matches no index from 0 up, so setting it on entry forces the first draw.
    if (p.index == p.lastShown) return;
    show(p.index);
    platform::invalidate();
    p.lastShown = p.index;
    openPictureList(p, format, withBackground);
}

// "之前" stops at the first picture and "连续" at the last one of the name table.
template <class Key>
void stepIndex(PictureTest& p, Key key) {
    if (p.list.cursor == Previous && p.index > 0) --p.index;
    if (p.list.cursor == Next) {
        // Tries the next index and takes it back if its key is empty: with the last picture at 7,
        // 8 has no key and the index returns to 7.
        ++p.index;
        if (key(p.index).empty()) --p.index;
    }
}

void showCharacter(int index) { graphics::cg(index, 0); }

}  // namespace

void charaTestStep() {
    auto& p = screenState().test.chara;
    constexpr const char* kFormat = "Chara:%03d";
    // Each entry starts over at picture 0 with the wall at its normal level, since cancelling
    // clears shown.
    if (!p.list.shown) {
        p.list.shown = 1;
        p.list.cursor = 1;
        p.index = 0;
        p.lastShown = -1;
        p.background = 1;
        graphics::setwalllevel(graphics::kWallLevelNormal);
        showIfChanged(p, showCharacter, kFormat, true);
    }
    if (takeClicked()) {
        const int index = highlightedIndex();
        p.list.cursor = index + 1;
        // A negative index means no row to act on; the cursor is then 0 or less and matches none
        // of the rows.
        if (index >= 0) {
            stepIndex(p, graphics::cgKey);
            if (p.list.cursor == Background) {
                // Flips between 1 and 0, so the wall level becomes either normal or 0.
                p.background = 1 - p.background;
                graphics::setwalllevel(graphics::kWallLevelNormal * p.background);
                // Both layers are marked dirty before the redraw calls, as the new level has to
                // show although neither picture has changed.
                graphics::layerState().wallDirty = 1;
                graphics::layerState().cgDirty = 1;
                graphics::kabe();
                graphics::drawcglayer();
                platform::invalidate();
                // The index stays the same on this row, so showIfChanged below returns early and
                // the list has to be reopened here.
                openPictureList(p, kFormat, true);
            }
            showIfChanged(p, showCharacter, kFormat, true);
        }
    }
    if (takeCancelled()) {
        p.list.shown = 0;
        core::setMode(core::TestMenu);
    }
}

void eventTestStep() {
    auto& p = screenState().test.event;
    constexpr const char* kFormat = "Event:%03d";
    if (!p.list.shown) {
        // Event mode stays on for the whole visit; the cancel branch turns it off before it
        // redraws the wall.
        core::setWork(core::kWorkEventMode, 1);
        p.list.shown = 1;
        p.index = 0;
        p.lastShown = -1;
        p.list.cursor = kEventFirstRow;
        showIfChanged(p, graphics::ecg, kFormat, false);
    }
    if (takeClicked()) {
        const int index = highlightedIndex();
        p.list.cursor = index + 1;
        if (index >= 0) {
            stepIndex(p, graphics::eventKey);
            showIfChanged(p, graphics::ecg, kFormat, false);
        }
    }
    if (takeCancelled()) {
        core::setWork(core::kWorkEventMode, 0);
        graphics::fadeout(30, 15);
        // Drops the character layer's name and marks the wall dirty, so that kabe rebuilds the
        // screen the event picture had covered.
        graphics::layerState().cgName.clear();
        graphics::layerState().wallDirty = 1;
        graphics::kabe();
        openPictureList(p, kFormat, false);
        graphics::setdatelayer(0);
        graphics::setbglayer(0);
        graphics::fadein(30);
        p.list.shown = 0;
        core::setMode(core::TestMenu);
    }
}

}  // namespace shell
