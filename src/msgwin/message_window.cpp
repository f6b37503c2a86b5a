// The message window's state, its start and stop, its background, and its per-frame step.
#include "msgwin/message_window.h"

#include <algorithm>
#include <cstring>

#include "core/game_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "graphics/frames.h"
#include "graphics/layers.h"
#include "graphics/text_records_state.h"
#include "graphics/wait_icon.h"
#include "msgwin/message_hooks.h"
#include "platform/platform.h"
#include "resources/msgblock.h"

namespace msgwin {

namespace {

// The frame's panel as the frame routine takes it (bitmap coordinates).
constexpr int kFrameX = 72, kFrameY = 56, kFrameW = 504, kFrameH = 48;

}  // namespace

MessageWindow& messageWindow() {
    static MessageWindow instance;
    return instance;
}

void resetMessageWindow() { messageWindow() = MessageWindow{}; }

void msginit() {
    auto& m = messageWindow();
    m.visible = false;
    m.redraw = false;
    m.scrollX = m.scrollY = 0;
    graphics::opentextgrid(m.grid, m.cells.data(), kGridColumns, kGridRows);
    graphics::opentextwin(m.win, m.grid, 0, 0, kGridColumns, kGridRows, 0);
    graphics::settextorigin(m.grid, kOriginX, kOriginY);
    graphics::settexthook(m.win, msgcommand);
}

void msgshownum(int n) {
    if (const auto hook = messageHooks().messageShown) hook(n);
    auto& m = messageWindow();
    // getmsg leaves the text buffer alone when the loaded block has no "msg" tag, so the
    // previous text shows again; any other message that cannot be fetched comes back as an
    // empty text, which ends at once and lets the script go on.
    resources::getmsg(core::loadedMessages(), n, m.messageText);
    msgshow(m.messageText.data());
}

void msgstart(const char* laidOut) {
    auto& m = messageWindow();
    if (!laidOut) laidOut = "";
    // The text is kept in the window's own buffer, so that no caller's buffer has to outlive
    // it.
    if (laidOut != m.layout.data()) {
        const size_t length = strnlen(laidOut, kTextBufferSize);
        if (length == kTextBufferSize)
            platform::trace("msgstart: the text is over %d bytes; the rest is left out",
                            kTextBufferSize - 1);
        const size_t kept = std::min(length, size_t{kTextBufferSize - 1});
        std::memmove(m.layout.data(), laidOut, kept);
        m.layout[kept] = 0;
    }
    graphics::cleartextwin(m.win);
    graphics::settextsrc(m.win, m.layout.data());
    // A new text replaces one still being shown instead of waiting behind its last page.
    m.loaded = false;
    m.linesPending = 0;
    m.firstLine = -1;
    m.visible = m.redraw = m.capturePending = true;
}

void msgclear() { graphics::cleartextwin(messageWindow().win); }

void msgwindow(int on) {
    auto& m = messageWindow();
    m.visible = on != 0;
    if (on != 0) return;
    auto& layers = graphics::layerState();
    layers.dateShown.clear();
    layers.wallDirty = layers.bgDirty = layers.cgDirty = 1;
    // Nothing was drawn over the screen yet; a buffer never filled holds nothing to put back.
    if (m.capturePending && m.backgroundSaved) msgbackground(0);
}

void msgbackground(int save) {
    auto& m = messageWindow();
    if (save != 0) {
        graphics::getrect(platform::toBitmap(kWindowRect), m.background);
        m.backgroundSaved = true;
    } else {
        graphics::putrect(platform::toBitmap(kWindowRect), m.background);
    }
}

void sysmsg(const char* laidOut) {
    msgclear();
    msgwindow(0);
    msgstart(laidOut);
}

void msgstep(int) {
    auto& m = messageWindow();
    if (!m.visible) return;
    if (m.capturePending) {
        msgbackground(1);
        m.capturePending = false;
    }
    auto& shell = core::shellState();
    if (shell.clicked) {
        shell.clicked = 0;
        m.redraw = true;
    }
    if (!m.redraw) return;
    msgbackground(0);
    graphics::mesframe(kFrameX, kFrameY, kFrameW, kFrameH);
    msgpage(m.layout.data());
    graphics::saveWaitIconBackground();
    platform::invalidateRect(kWindowRect);
}

void setTextSpeed(int speed) { messageWindow().textSpeed = speed; }

size_t statePictureBytes(const MessageWindow& m) { return sizeof m.background; }

void hashState(core::StateHasher& h, const MessageWindow& m) {
    h.values(m.visible, m.redraw, m.capturePending, m.backgroundSaved, m.loaded, m.scan,
             m.remaining, m.pageOffset, m.total, m.linesPending, m.firstLine, m.shownLines,
             m.markerCounter, m.scrollX, m.scrollY, m.textSpeed, m.messageText, m.layout, m.working,
             m.page, m.lines, m.background, m.cells, m.grid, m.win);
}

constexpr graphics::TextHook kMessageHooks[] = {nullptr, msgcommand};

void writeState(core::StateWriter& w, const MessageWindow& m) {
    w.bytes(&m, sizeof m);
    graphics::writeTextPointers(w, m.grid, m.win, kMessageHooks);
}

void readState(core::StateReader& r, MessageWindow& m) {
    r.bytes(&m, sizeof m);
    graphics::readTextPointers(r, m.grid, m.win, kMessageHooks);
}

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&messageWindow>(
    "msgwin.message_window", core::StateFloor::Msgwin, resetMessageWindow);
}  // namespace

}  // namespace msgwin
