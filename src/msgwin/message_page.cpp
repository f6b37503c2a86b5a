// The page flow of the message window: each redraw shows the next three lines or the next
// page, and runs the marker that follows a page once its last lines are on screen.
#include <algorithm>
#include <cstring>

#include "core/game_state.h"
#include "msgwin/message_hooks.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"

namespace msgwin {

namespace {

constexpr uint16_t kBlack = 0x0000, kWhite = 0x7FFF;

// Copies the text into the working copy and starts from its first page.
void loadWorkingCopy(const char* text) {
    auto& m = messageWindow();
    const size_t length = strnlen(text, kTextBufferSize - 1);
    std::memmove(m.working.data(), text, length);
    m.working[length] = 0;
    m.loaded = true;
    m.scan = 0;
    m.pageOffset = 0;
    m.remaining = m.total = static_cast<int>(length);
}

// Moves the scan two bytes at a time to the next marker's "@" (or the end) and ends the
// page there. Between markers the text is made of two-byte units, so a trail byte 0x40 is
// never taken for a marker.
void findNextMarker() {
    auto& m = messageWindow();
    while (m.remaining > 0 && m.working[m.scan] != '@') {
        m.scan += 2;
        m.remaining -= 2;
    }
    if (m.remaining < 0) m.remaining = 0;
    m.scan = std::min(m.scan, m.total);
    m.working[m.scan] = 0;
}

// Splits the page buffer into the line table at each "\n\n"; returns the number of lines.
int splitLines() {
    auto& m = messageWindow();
    const char* p = m.page.data();
    int line = 0;
    size_t length = 0;
    bool lineCut = false;
    for (size_t i = 0; p[i] != 0;) {
        if (p[i] == '\n' && p[i + 1] == '\n') {
            m.lines[line][length] = 0;
            if (line + 1 == kPageLines) {
                platform::trace("msgpage: a page of more than %d lines; the rest is left out",
                                kPageLines);
                return kPageLines;
            }
            ++line;
            length = 0;
            i += 2;
            continue;
        }
        const auto b = static_cast<uint8_t>(p[i]);
        const size_t width = b >= 0x80 ? 2 : 1;
        if (width == 2 && p[i + 1] == 0) {
            platform::trace("msgpage: a lone lead byte at the end of the page is left out");
            break;
        }
        if (length + width < kLineBytes) {
            std::memcpy(&m.lines[line][length], p + i, width);
            length += width;
        } else if (!lineCut) {
            platform::trace("msgpage: a line of more than %d bytes; the rest is left out",
                            kLineBytes - 1);
            lineCut = true;
        }
        i += width;
    }
    m.lines[line][length] = 0;
    return line + 1;
}

void buildNextPage(const char* text) {
    auto& m = messageWindow();
    if (m.remaining <= 0 || !m.loaded) loadWorkingCopy(text);
    findNextMarker();
    const size_t pageBytes = strnlen(m.working.data() + m.pageOffset, kTextBufferSize);
    std::memcpy(m.page.data(), m.working.data() + m.pageOffset, pageBytes);
    m.page[pageBytes] = 0;
    m.linesPending = splitLines();
}

void finishText() {
    auto& m = messageWindow();
    core::gameGlobals().messagePause = false;
    m.loaded = false;
}

}  // namespace

MessageHooks& messageHooks() {
    static MessageHooks instance;
    return instance;
}

void resetMessageHooks() { messageHooks() = MessageHooks{}; }

void msgline(int k, const char* line) {
    const auto& grid = messageWindow().grid;
    const int x = grid.originX + 6;
    const int y = 2 * (grid.originY + 16 * k) + 12;
    platform::textOut(x + 2, y + 2, line, kBlack);
    platform::textOut(x, y, line, kWhite);
}

void msgpage(const char* text) {
    auto& m = messageWindow();
    if (!text) text = "";
    m.redraw = false;
    if (m.linesPending == 0 && text[0] == 0) {
        finishText();
        msgwindow(0);
        platform::invalidate();
        return;
    }
    if (m.linesPending < kWindowLines) buildNextPage(text);
    m.shownLines = std::min(m.linesPending, kWindowLines);
    m.firstLine += 1;
    m.linesPending -= 1;
    for (int k = 0; k < m.shownLines && m.firstLine + k < kPageLines; ++k)
        msgline(k, m.lines[m.firstLine + k].data());
    if (const auto hook = messageHooks().pageDrawn)
        hook(m.firstLine, m.shownLines, m.firstLine + 1 + m.linesPending);
    if (m.linesPending >= kWindowLines) {
        core::setMode(core::WaitIcon);
        platform::invalidate();
        return;
    }
    m.firstLine = -1;
    m.linesPending = 0;
    if (m.remaining != 0) {
        const int after = msgmarker(m.scan);
        m.remaining -= after - m.scan;
        m.scan = after;
    }
    m.pageOffset = m.total - m.remaining;
    if (m.remaining <= 0) {
        // The script may go on once a text has been shown to its end, whatever the mode: a
        // text ending outside the wait mode stays on screen, but nothing waits for it.
        core::gameGlobals().messagePause = false;
        if (core::getMode() == core::WaitIcon) {
            m.loaded = false;
            core::setMode(core::Day);
            msgwindow(0);
            msgbackground(0);
        }
    }
    platform::invalidate();
}

}  // namespace msgwin
