// Our own modal boxes (message boxes, the About box): their layout and how they answer keys
// and the mouse, apart from any drawing so that both backends and the tests share them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_rects.h"

namespace platform::dialog {

struct Button {
    std::string label;  // UTF-8, shown as it stands
    char accessKey = 0;  // the letter (upper case) that answers with this button, or 0
};

// The "OK" button of every message box the game shows.
Button okButton();

struct Box {
    std::string caption;
    std::vector<std::string> lines;  // the text as laid out: wrapped to the box's width
    std::vector<Button> buttons;
    int cancel = 0;      // the button Escape and the close of the window answer with
    int focus = 0;       // the button Return answers with; starts on the first
    int held = -1;       // the button the left button went down on, while it is held
    int answer = -1;     // the button chosen; -1 while the box is open
    int scale = 1;
    WindowRect frame, captionBar;  // window pixels
    std::vector<WindowRect> lineRects;
    std::vector<WindowRect> buttonRects;
};

// The width of a line of UTF-8 text in the box's font, in window pixels.
using Measure = std::function<int(std::string_view)>;

// A box over the area (the picture in the window): the text's lines ("\n" apart) wrapped to
// fit, centred, with the buttons in a row under the text. lineHeight is the font's.
Box layout(std::string_view caption, std::string_view text, std::vector<Button> buttons, int cancel,
           const Measure& width, int lineHeight, WindowRect area, int scale);

// A key down (virtual-key code): Return and Space answer with the focused button, Escape
// with the cancel button, Left/Right/Tab move the focus, an access key answers at once.
// True when the box changed.
bool keyDown(Box& box, int vk);
// The left button: a press on a button takes the focus and holds it; the release on the
// same button answers. Elsewhere nothing happens: the box is modal.
bool mouseDown(Box& box, int x, int y);
bool mouseUp(Box& box, int x, int y);

}  // namespace platform::dialog
