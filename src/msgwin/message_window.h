// The message window: story text laid out into pages of three 32-pixel lines, shown page by
// page with the markers between the pages run as they are reached.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/text_records.h"
#include "platform/screen_rects.h"

namespace msgwin {

constexpr int kTextBufferSize = 8192;
constexpr int kPageLines = 16;
constexpr int kLineBytes = 256;
constexpr int kWindowLines = 3;
constexpr int kWrapColumn = 32;
// The window rectangle on the screen (origin top left): 24, 348 to 612, 474.
constexpr platform::WindowRect kWindowRect = platform::WindowRect::edges(24, 348, 612, 474);
constexpr int kGridColumns = 36, kGridRows = 3;
constexpr int kOriginX = 36, kOriginY = 176;

using TextBuffer = std::array<char, kTextBufferSize>;

struct MessageWindow {
    bool visible = false;
    bool redraw = false;
    bool capturePending = false;
    bool backgroundSaved = false;  // the background buffer has held a capture since start
    bool loaded = false;           // the working copy holds the text being shown
    int scan = 0;                  // offset in the working copy where the marker search goes on
    int remaining = 0;             // bytes of the working copy not yet consumed
    int pageOffset = 0;
    int total = 0;
    int linesPending = 0;
    int firstLine = -1;
    int shownLines = 0;
    int markerCounter = 0;
    int16_t scrollX = 0, scrollY = 0;
    int textSpeed = 1;  // kept for the save files; every page is drawn whole at once

    TextBuffer messageText{};  // source text of the message being shown
    TextBuffer layout{};       // the laid-out text; msgstart keeps its text here
    TextBuffer working{};      // copy being shown; each reached marker's "@" becomes NUL
    TextBuffer page{};         // the current page, up to the next marker
    std::array<std::array<char, kLineBytes>, kPageLines> lines{};
    std::array<uint16_t, kWindowRect.w * kWindowRect.h> background{};

    std::array<uint8_t, kGridColumns * kGridRows> cells{};
    graphics::TextGrid grid;
    graphics::TextWin win;
};

MessageWindow& messageWindow();
// Back to the state before msginit (buffers cleared, window hidden).
void resetMessageWindow();

void msginit();
// Message n of the loaded message block, laid out and started.
void msgshownum(int n);
// Lays a GBK message text out into the layout buffer and starts it.
void msgshow(const char* text);
// Lays a GBK text (read up to its NUL) out as msgshow does: 32-column lines (a line feed
// and the indent's blanks where one wraps), a click wait at each page end, the speaker's
// bracket moved to its column.
void layOutText(const char* text, TextBuffer& out);
// Starts a laid-out text: shown from the next msgstep on.
void msgstart(const char* laidOut);
void msgclear();
void msgwindow(int on);
// save != 0: copy the window rectangle of the screen into the background buffer; 0: back.
void msgbackground(int save);
// A notice of laid-out text with no markers, replacing whatever the window showed.
void sysmsg(const char* laidOut);
// The per-frame step; the layer-set index is not used.
void msgstep(int layerSet);
void setTextSpeed(int speed);

// ---- the page flow, used by msgstep ----

// One page step over the laid-out text.
void msgpage(const char* text);
// Draws line k (0 to 2) of the window: black shadow, then white.
void msgline(int k, const char* line);
// Parses the marker whose "@" (already NUL) is at offset position of the working copy and
// runs it through the text window's hook. Returns the offset after the last byte consumed.
int msgmarker(int position);
// Runs one marker command; true while the command is in progress.
bool msgcommand(int argc, char** argv);

}  // namespace msgwin
