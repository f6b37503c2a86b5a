// Forwards the seam's calls to the active backend and keeps what both backends share:
// the off-screen bitmap and the posted-message queue.
#include <algorithm>
#include <array>
#include <deque>
#include <utility>

#include "platform/action_input.h"
#include "platform/backend.h"

namespace platform {
namespace {

// Holds the one process-wide state behind the platform calls and passes most of them straight to
// the backend chosen by selectBackend. Posted messages, the repaint flag, the invalid area and the
// closed flag stay here, and dispatchPostedMessages turns them into handler calls. The game draws
// into the shared bitmap, marks what changed, and the paint handler later copies it out. This
// constant is the empty area, its edges reversed so that the first rectangle merged in by min and
// max replaces it whole.
constexpr InvalidArea kNothingInvalid{kScreenWidth, kScreenHeight, 0, 0};

struct PlatformState {
    std::unique_ptr<Backend> backend;
    std::array<uint16_t, kScreenPixels> bits{};
    std::deque<PostedMessage> queue;
    bool repaintPending = false;
    bool windowClosed = false;
    // What was invalidated since the last paint took it; empty when top >= bottom.
    InvalidArea invalid = kNothingInvalid;
    void (*unseenMessageReport)(std::string_view) = nullptr;
    bool boxesSpoken = false;
    WindowResources resources;
    uint32_t clockShift = 0;  // what the game's clock is ahead of the backend's
};

// Built on first use, so it does not depend on the order in which other static objects are set up.
PlatformState& state() {
    static PlatformState instance;
    return instance;
}

// Tests that never call startup still get the headless backend.
Backend& backend() {
    auto& s = state();
    if (!s.backend) s.backend = makeHeadlessBackend();
    return *s.backend;
}

}  // namespace

// Replacing the pointer destroys the earlier backend. Window resources, the bitmap, the message
// report and the spoken-box switch carry over to the new one.
void selectBackend(bool headless) {
    state().backend = headless ? makeHeadlessBackend() : makeSdlBackend();
    // The shift was measured against the previous backend's clock and means nothing on another.
    state().clockShift = 0;
    resetMessageQueue();
}

void setWindowResources(WindowResources resources) {
    state().resources = std::move(resources);
}
// Refers to the stored resources themselves, so a later setWindowResources changes what a kept
// reference sees.
const WindowResources& windowResources() { return state().resources; }
std::string startup(const Options& options) { return backend().startup(options); }
bool raiseRunningInstance() { return backend().raiseRunningInstance(); }
int displayBitsPerPixel() { return backend().displayBitsPerPixel(); }
int displayHeight() { return backend().displayHeight(); }
bool speechAvailable() { return backend().speechAvailable(); }
void speak(std::string_view textUtf8) { backend().speak(textUtf8); }
void stopSpeaking() { backend().stopSpeaking(); }
void setSpeechRate(int wordsPerMinute) { backend().setSpeechRate(wordsPerMinute); }
int runMessageLoop(const WindowHandlers& handlers) { return backend().runMessageLoop(handlers); }
void shutdown() { backend().shutdown(); }

void postCommand(int id) { postMessage({PostedMessage::Command, id}); }
// Only raises a flag; dispatchPostedMessages sees it and returns false.
void closeMainWindow() { state().windowClosed = true; }

uint16_t* screenBits() { return state().bits.data(); }
void present() { backend().present(state().bits.data()); }
void paintFromBitmap() { backend().paint(state().bits.data()); }
void invalidate() { invalidateRect(0, 0, kScreenWidth, kScreenHeight); }
// Grows one bounding box rather than keeping a list: (10, 20, 110, 70) and then (300, 5, 320, 15)
// leave (10, 5, 320, 70).
void invalidateRect(int left, int top, int right, int bottom) {
    auto& s = state();
    // Set before clipping, so even an empty or off-screen rectangle leads to a paint call, though
    // it adds nothing to the area.
    s.repaintPending = true;
    const int from = std::max(top, 0), to = std::min(bottom, kScreenHeight);
    const int first = std::max(left, 0), last = std::min(right, kScreenWidth);
    if (from < to && first < last) {
        auto& area = s.invalid;
        area = {std::min(area.left, first), std::min(area.top, from), std::max(area.right, last),
                std::max(area.bottom, to)};
    }
    // The backend gets the rectangle as asked for, not the clipped one.
    backend().noteInvalidation(left, top, right, bottom);
}

// Reading also empties the area, so a second call without a new invalidation returns the empty
// one.
InvalidArea takeInvalidArea() { return std::exchange(state().invalid, kNothingInvalid); }

uint32_t clockMs() { return backend().clockMs() + state().clockShift; }
// Unsigned wrap-around makes this work in both directions. With the backend at 100 and no shift,
// ms 5000 gives a shift of 4900; ms 40 gives 2^32 - 60, and the sum wraps to 40.
void continueClockFrom(uint32_t ms) { state().clockShift += ms - clockMs(); }
void sleepMs(uint32_t ms) { backend().sleepMs(ms); }
bool keyStillDown(int vk) { return backend().keyStillDown(vk); }

// Bindings and switches go to action_input, not through the Backend interface.
void setInputBindings(const InputBindings& bindings) { action_input::setBindings(bindings); }
void setInputSwitches(bool controller, bool touch) { action_input::setSwitches(controller, touch); }

void setMenuCheck(int commandId, bool checked) { backend().setMenuCheck(commandId, checked); }
void setMenuEnabled(int commandId, bool enabled) { backend().setMenuEnabled(commandId, enabled); }
void setMenuBarShown(bool shown) { backend().setMenuBarShown(shown); }
void setFullScreen(bool fullScreen) { backend().setFullScreen(fullScreen); }
void setTitleNote(std::string_view noteUtf8) { backend().setTitleNote(noteUtf8); }
void messageBox(std::string_view textUtf8, std::string_view captionUtf8,
                std::string_view englishAscii) {
    // The box waits for its OK, so the voice reads it while it shows and stops with it.
    if (state().boxesSpoken) backend().speak(textUtf8);
    backend().messageBox(textUtf8, captionUtf8, englishAscii);
    if (state().boxesSpoken) backend().stopSpeaking();
}
void setMessageBoxesSpoken(bool spoken) { state().boxesSpoken = spoken; }
void setUnseenMessageReport(void (*report)(std::string_view)) {
    state().unseenMessageReport = report;
}
void reportUnseenMessage(std::string_view textUtf8) {
    if (state().unseenMessageReport) state().unseenMessageReport(textUtf8);
}
void showAbout() { backend().showAbout(); }
bool settingsKept() { return backend().settingsKept(); }
void openHelp() { backend().openHelp(); }

void playWav(const std::string& hostFile) { backend().playWav(hostFile); }
bool wavPlaying() { return backend().wavPlaying(); }
bool musicOpen(const std::string& hostFile) { return backend().musicOpen(hostFile); }
void musicPlay(bool loop) { backend().musicPlay(loop); }
void musicClose() { backend().musicClose(); }
void setMusicVolume(int volume) { backend().setMusicVolume(volume); }

void postMessage(PostedMessage message) { state().queue.push_back(message); }

// Runs the waiting messages in posting order, then at most one paint, however many invalidations
// came in. A null handler drops its message. Returns false once the window is closed.
bool dispatchPostedMessages(const WindowHandlers& handlers) {
    auto& s = state();
    // The closed flag is tested before each message, so when a handler closes the window the rest
    // stay undelivered. Messages a handler posts are taken in this same loop.
    while (!s.queue.empty() && !s.windowClosed) {
        PostedMessage m = s.queue.front();
        // Copied and removed before the handler runs, since the handler may post more or reset the
        // queue.
        s.queue.pop_front();
        if (m.kind == PostedMessage::Command && handlers.command) handlers.command(m.value);
        if (m.kind == PostedMessage::MusicNotify && handlers.musicNotify)
            handlers.musicNotify(m.value);
    }
    if (s.repaintPending && !s.windowClosed) {
        // Cleared first, so that an invalidation made while painting asks for another paint on the
        // next pass instead of being lost.
        s.repaintPending = false;
        if (handlers.paint) handlers.paint();
    }
    return !s.windowClosed;
}

bool mainWindowClosed() { return state().windowClosed; }

// Also lowers the closed flag, without which a new message loop in the same process would deliver
// nothing. The clock shift is not touched here.
void resetMessageQueue() {
    auto& s = state();
    s.queue.clear();
    s.repaintPending = false;
    s.windowClosed = false;
    s.invalid = kNothingInvalid;
}

}  // namespace platform
