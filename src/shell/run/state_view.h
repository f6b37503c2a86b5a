// The authors' state view: day, hour, place, scene, guide, the character levels and what the
// scene has changed, drawn over the picture as it is painted (the game's bitmap keeps its
// own picture), with a watched folder's first build error beneath.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace shell {

// One line of the view, GBK.
struct ViewLine {
    std::string text;
    bool error = false;  // a build error's line, in its own colour
    bool operator==(const ViewLine&) const = default;
};

struct StateView {
    bool available = false;  // S shows and hides it (--watch, --show-state)
    bool shown = false;
    std::string buildErrorGbk;    // shown whether or not the view is
    std::vector<ViewLine> drawn;  // the lines last painted
};
StateView& stateView();
void resetStateView();

// Makes the view available, shown from the start or not.
void enableStateView(bool shown);
// A watched folder's build error (UTF-8; empty once it builds again), shown in the window.
void showBuildError(const std::string& utf8);
// The lines the view shows now: the state, then the build error's lines.
std::vector<ViewLine> stateViewLines();

// The main window's handlers with the view in front of them: S shows or hides it, each frame
// brings its lines up to date, and the paint draws them over the picture it hands on.
platform::WindowHandlers withStateView(const platform::WindowHandlers& game);
// Draws the lines over the bitmap, lets paint hand it on, then puts the bitmap back.
void paintUnderLines(const std::vector<ViewLine>& lines, void (*paint)());

}  // namespace shell
