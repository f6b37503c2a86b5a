// The headless backend: the same message loop on a virtual clock, with presents, sound
// calls and dialogs recorded and input read from a script. Every engine test runs on it.
#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "platform/action_input.h"
#include "platform/backend.h"
#include "platform/sdl/dialog_draw.h"
#include "platform/gdi_text.h"
#include "platform/headless/headless.h"
#include "platform/sdl/menu_bar.h"
#include "platform/host/png_writer.h"
#include "platform/headless/scripted_input.h"
#include "platform/host/wav_length.h"

namespace platform {
namespace {

// A long run would otherwise keep everything it ever drew, played or showed; only the recent
// records are ever looked at.
constexpr size_t kRecordsKept = 4096;

// Appends an item and keeps the list at no more than 4096 entries. Dropping the older half in one
// go means the shift is paid once in 2048 appends: a list of 4096 shrinks to 2048 and then holds
// 2049. Positions in the list move when that happens, so an index noted earlier may point to a
// different record.
template <typename Record, typename Item>
void keepRecent(std::vector<Record>& list, Item&& item) {
    if (list.size() >= kRecordsKept) list.erase(list.begin(), list.begin() + kRecordsKept / 2);
    list.emplace_back(std::forward<Item>(item));
}

// The check marks of the menu the game handed over, as it starts.
std::map<int, bool> startingChecks() {
    std::map<int, bool> checks;
    for (const MenuPopup& popup : windowResources().menu)
        for (const MenuItem& item : popup.items) checks[item.commandId] = item.checked;
    return checks;
}

// The whole state of a headless run. The backend's overrides and the headless:: controls both work
// on this one object, so a test sees at once what the game did and the game sees at once what a
// test set.
struct HeadlessState {
    Options options;
    uint32_t clock = 0;
    int presents = 0;
    int paints = 0;
    std::vector<uint16_t> lastPresent = std::vector<uint16_t>(kScreenPixels);
    std::vector<std::string> soundCalls;
    std::vector<std::string> dialogs;
    std::vector<std::string> speech;
    bool speechAvailable = true;
    std::set<int> disabled;
    std::vector<std::string> titleNotes;
    uint32_t wavEnd = 0;  // virtual clock at which the playing WAV ends
    std::set<int> keysDown;
    std::map<int, bool> checks = startingChecks();
    int pointerX = 0, pointerY = 0;
    std::vector<std::array<int, 4>> invalidations;
    bool menuBarShown = true;
    bool fullScreen = false;
    bool settingsKept = false;
    bool musicOpen = false;
    bool musicPlaying = false;
    int volume = 127;
    std::vector<InputEvent> input;
    // Keys and buttons pressed for one pass only. deliverInput() releases them at the start of the
    // next pass, before it presses anything new.
    std::vector<int> releaseNextFrame;
    std::vector<int> sourcesReleasedNextFrame;  // keys the player bound, controller buttons
    void (*frameObserver)(long frame) = nullptr;
    void (*loopStartObserver)() = nullptr;
    // What a loop needs to carry on from a given pass. pointNow() fills it by position, so a new
    // or moved field has to be changed there and in backTo() as well.
    struct ReplayPoint {
        long frame = 0;
        uint32_t clock = 0, wavEnd = 0;
        std::set<int> keysDown;
        std::vector<int> releaseNextFrame;
        int pointerX = 0, pointerY = 0;
        bool musicOpen = false, musicPlaying = false;
        int volume = 127;
    };
    ReplayPoint mark;
    bool replayPending = false;
    // Sharing ownership keeps the point alive until the pass ends, even if the caller drops its
    // own pointer first.
    std::shared_ptr<const ReplayPoint> resumeAt;  // a caller's loop point, after this pass
    bool endPending = false;
    long frame = 0;  // the pass of the message loop under way
};

// Built on first use, which reads the menu through startingChecks(). reset() assigns a new value
// to the same object, so references obtained from here stay valid.
HeadlessState& hs() {
    static HeadlessState instance;
    return instance;
}

// Puts the run back to a stored point. The recorded sound calls, dialogs and presents are not
// rolled back, and neither is the input list: its events are matched by frame number, so the same
// ones are delivered again.
void backTo(const HeadlessState::ReplayPoint& m) {
    auto& s = hs();
    s.frame = m.frame - 1;  // the loop's step takes it to the marked pass
    s.clock = m.clock;
    s.wavEnd = m.wavEnd;
    s.keysDown = m.keysDown;
    s.releaseNextFrame = m.releaseNextFrame;
    s.pointerX = m.pointerX;
    s.pointerY = m.pointerY;
    s.musicOpen = m.musicOpen;
    s.musicPlaying = m.musicPlaying;
    s.volume = m.volume;
    s.replayPending = false;
}

// A key the player bound or a controller button, through the action it stands for; true
// when it pressed anything. The headless window has no menu bar to open.
bool beginBound(int source, Action action, const WindowHandlers& h) {
    auto& s = hs();
    if (action == Action::MenuBar) trace("input: no menu bar to open in a headless run");
    return action_input::begin(source, action, h, s.pointerX, s.pointerY);
}

// For the Pad, PadHold and PadRelease events only, whose key field holds a PadButton rather than a
// virtual key.
int padSourceOf(const InputEvent& e) {
    return action_input::padSource(static_cast<PadButton>(e.key));
}

// The number indexes the binding table unchecked, so it must come from a PadButton. With the
// controller switched off every button stands for no action.
Action padAction(int button) {
    const auto& b = action_input::bindings();
    return b.controller ? b.pad[static_cast<size_t>(button)] : Action::None;
}

// Only a tap moves the pointer to the event's coordinates. The other gestures run their bound
// action where the pointer already is.
void touchGesture(const InputEvent& e, const WindowHandlers& h) {
    auto& s = hs();
    if (!action_input::bindings().touch) return;
    const auto kind = static_cast<touch::Gesture::Kind>(e.key);
    if (kind == touch::Gesture::Tap) {
        s.pointerX = e.x;
        s.pointerY = e.y;
        action_input::tap(h, e.x, e.y);
        return;
    }
    action_input::pressAndRelease(action_input::kTouchSource, action_input::gestureAction(kind), h,
                                  s.pointerX, s.pointerY);
}

// Releases what the previous frame pressed, then presses what this frame scripts.
void deliverInput(long frame, const WindowHandlers& h) {
    auto& s = hs();
    // Releases come before presses, so an input scripted in two successive passes arrives as two
    // separate presses and not as one long one.
    for (int source : s.sourcesReleasedNextFrame)
        action_input::end(source, h, s.pointerX, s.pointerY);
    s.sourcesReleasedNextFrame.clear();
    for (int vk : s.releaseNextFrame) {
        // Taken out before the handler runs, so that the handler no longer finds the key in the
        // set of pressed keys.
        s.keysDown.erase(vk);
        if (vk == kVkLButton) {
            if (h.leftButtonUp) h.leftButtonUp(s.pointerX, s.pointerY);
        } else if (vk != kVkRButton && h.keyUp) {
            h.keyUp(vk);
        }
    }
    s.releaseNextFrame.clear();
    // The whole list is searched in each pass, so events may stand in any frame order, and those
    // of one frame arrive in list order. A handler called from here must not call scheduleInput():
    // growing the vector would invalidate this loop.
    for (const auto& e : s.input) {
        if (e.frame != frame) continue;
        switch (e.kind) {
            case InputEvent::Click:
                // Marked as down before the handler is called, so that a handler polling
                // keyStillDown() sees the button it is being told about.
                s.keysDown.insert(kVkLButton);
                s.releaseNextFrame.push_back(kVkLButton);
                if (h.leftButtonDown) h.leftButtonDown(s.pointerX, s.pointerY);
                break;
            case InputEvent::RightClick:
                s.keysDown.insert(kVkRButton);
                s.releaseNextFrame.push_back(kVkRButton);
                if (h.rightButtonDown) h.rightButtonDown(s.pointerX, s.pointerY);
                break;
            case InputEvent::Key:
                // A key bound to an action goes to that action and never reaches the game's
                // keyDown handler. It is listed for release only when the action really pressed
                // something.
                if (const Action bound = keyAction(action_input::bindings(), e.key);
                    bound != Action::None) {
                    if (beginBound(e.key, bound, h)) s.sourcesReleasedNextFrame.push_back(e.key);
                    break;
                }
                s.keysDown.insert(e.key);
                s.releaseNextFrame.push_back(e.key);
                if (h.keyDown) h.keyDown(e.key);
                break;
            case InputEvent::Command:
                // Goes through the message queue, which the loop dispatches right after the input
                // of the same pass.
                postMessage({PostedMessage::Command, e.key});
                break;
            // Like Key, but nothing is put on a release list, so the key stays down across passes
            // until a Release event names it.
            case InputEvent::Hold:
                if (const Action bound = keyAction(action_input::bindings(), e.key);
                    bound != Action::None) {
                    beginBound(e.key, bound, h);
                    break;
                }
                s.keysDown.insert(e.key);
                if (h.keyDown) h.keyDown(e.key);
                break;
            case InputEvent::Release:
                // When this ends a bound action, the plain key-up below is skipped, because the
                // game was never sent the key itself.
                if (action_input::end(e.key, h, s.pointerX, s.pointerY)) break;
                s.keysDown.erase(e.key);
                if (h.keyUp) h.keyUp(e.key);
                break;
            case InputEvent::Wheel:
                if (h.mouseWheel) h.mouseWheel(e.key);
                break;
            case InputEvent::Pad:
                if (beginBound(padSourceOf(e), padAction(e.key), h))
                    s.sourcesReleasedNextFrame.push_back(padSourceOf(e));
                break;
            case InputEvent::PadHold:
                beginBound(padSourceOf(e), padAction(e.key), h);
                break;
            case InputEvent::PadRelease:
                action_input::end(padSourceOf(e), h, s.pointerX, s.pointerY);
                break;
            case InputEvent::Touch:
                touchGesture(e, h);
                break;
            case InputEvent::Move:
                s.pointerX = e.x;
                s.pointerY = e.y;
                if (h.mouseMove) h.mouseMove(e.x, e.y);
                break;
        }
    }
    // Runs once in every pass, after the last event and also when there was none.
    action_input::afterInput(h);
}

// The box as the real window shows it at scale 1 (under a bar of the same height), written
// to the --snap-dialog file so that the two drawings can be held side by side.
void snapDialog(std::string_view caption, std::string_view text) {
    const std::string& file = hs().options.dialogSnap;
    TTF_Font* font = menu_bar::font();
    // The font is opened in startup() only when a snapshot file was asked for, so ordinary runs
    // leave here.
    if (file.empty() || !font) return;
    const dialog::Box box =
        dialog::layoutInFont(caption, text, {dialog::okButton()}, 0, font,
                             {0, menu::kBarHeight, kScreenWidth, kScreenHeight}, 1);
    SDL_Surface* drawn = dialog::drawBox(box, font);
    if (!drawn) return;
    std::vector<uint8_t> rgb;
    for (int y = 0; y < drawn->h; ++y)
        for (int x = 0; x < drawn->w; ++x) {
            Uint8 r, g, b;
            // The pitch is in bytes and the pixels are read as 32-bit values, hence the division
            // by 4: with a pitch of 400, pixel x = 3, y = 2 is element 800 / 4 + 3 = 203.
            SDL_GetRGB(static_cast<const Uint32*>(drawn->pixels)[y * drawn->pitch / 4 + x],
                       drawn->format, &r, &g, &b);
            rgb.insert(rgb.end(), {r, g, b});
        }
    if (!writeRgbPng(file, drawn->w, drawn->h, rgb))
        trace("snapshot: cannot write %s", file.c_str());
    SDL_FreeSurface(drawn);
}

// Holds no data of its own. Everything lives in hs(), where the test controls reach it without
// having the backend object.
class HeadlessBackend final : public Backend {
public:
    // Returns the first problem as text, or an empty string when the run can start. Input
    // scheduled before this call is dropped, and the menu checks are read again because hs() may
    // have been built earlier.
    std::string startup(const Options& options) override {
        auto& s = hs();
        s.options = options;
        s.input.clear();
        s.checks = startingChecks();
        if (std::string problem = loadGameFont(options.fontFile); !problem.empty())
            return problem;
        if (!options.dialogSnap.empty()) {
            const std::string font =
                options.fontFile.empty() ? menu_bar::kDefaultFontFile : options.fontFile;
            if (std::string problem = menu_bar::open(font, 1); !problem.empty()) return problem;
        }
        if (!options.inputFile.empty()) {
            std::ifstream in(options.inputFile);
            if (!in) return options.inputFile + ": cannot read the input script";
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            if (!parseInputScript(text.str(), s.input, error))
                return options.inputFile + ": " + error;
        }
        return {};
    }
    int displayBitsPerPixel() override { return 16; }
    bool raiseRunningInstance() override { return false; }

    // Each pass delivers input, dispatches messages, lets the game idle, takes snapshots, advances
    // the clock and calls the observer; jumps and the end come last. An observer's request
    // therefore takes effect only when its pass is complete.
    int runMessageLoop(const WindowHandlers& h) override {
        auto& s = hs();
        if (s.loopStartObserver) s.loopStartObserver();
        // The loop variable is a reference to the shared frame number, which is how backTo() can
        // move the loop to another pass.
        for (long& frame = s.frame = 0; frame < s.options.frames; ++frame) {
            deliverInput(frame, h);
            // A false result leaves at once: this pass has no idle call, no snapshot, no clock
            // step and no observer call.
            if (!dispatchPostedMessages(h)) break;
            if (h.idle) h.idle();
            // Taken after the idle call, so the picture includes what the game drew in this pass.
            // A file that cannot be written is traced and the run goes on.
            for (const auto& [at, file] : s.options.snaps)
                if (at == frame && !writeBitmapPng(file, screenBits()))
                    trace("snapshot: cannot write %s", file.c_str());
            // Advanced before the observer runs, so a point taken there holds the time at which
            // the next pass starts. At 10 ms a frame and without sleeps, the observer of frame 4
            // sees 50.
            s.clock += s.options.msPerFrame;
            if (s.frameObserver) s.frameObserver(frame);
            if (s.replayPending) backTo(s.mark);
            // Comes after the mark, so a loop point wins if both were asked for in one pass.
            if (s.resumeAt) {
                backTo(*s.resumeAt);
                s.resumeAt.reset();
                // This also drops events scheduled by the observer that asked for the resume.
                // Input for the resumed run has to be scheduled after this pass.
                s.input.clear();
                resetMessageQueue();
            }
            if (s.endPending) break;
        }
        // Messages posted during the last pass still reach the game before the loop returns.
        dispatchPostedMessages(h);
        return 0;
    }
    void shutdown() override {
        musicClose();
        menu_bar::close();
    }

    // The source must hold kScreenPixels pixels. lastPresent has that size from the start, so the
    // copy always fits.
    void present(const uint16_t* bits) override {
        auto& s = hs();
        ++s.presents;
        std::copy(bits, bits + kScreenPixels, s.lastPresent.begin());
    }
    void paint(const uint16_t*) override { ++hs().paints; }
    uint32_t clockMs() override { return hs().clock; }
    // Returns at once; only the virtual clock moves, in addition to the step of each pass.
    void sleepMs(uint32_t ms) override { hs().clock += ms; }
    bool keyStillDown(int vk) override {
        return hs().keysDown.count(vk) != 0 || action_input::held(vk);
    }

    void setMenuCheck(int commandId, bool checked) override { hs().checks[commandId] = checked; }
    void setMenuEnabled(int commandId, bool enabled) override {
        if (enabled)
            hs().disabled.erase(commandId);
        else
            hs().disabled.insert(commandId);
    }
    bool speechAvailable() override { return hs().speechAvailable; }
    // What the voice would say goes in the trace too, for runs judged by their trace.
    void speak(std::string_view text) override {
        if (!hs().speechAvailable) return;
        keepRecent(hs().speech, "speak " + std::string(text));
        trace("speech: %.*s", static_cast<int>(text.size()), text.data());
    }
    void stopSpeaking() override {
        if (!hs().speechAvailable) return;
        keepRecent(hs().speech, "stop");
        trace("speech stops");
    }
    // Recorded even without a voice, unlike speaking and stopping.
    void setSpeechRate(int wordsPerMinute) override {
        keepRecent(hs().speech, "rate " + std::to_string(wordsPerMinute));
    }
    void setMenuBarShown(bool shown) override { hs().menuBarShown = shown; }
    void setFullScreen(bool fullScreen) override { hs().fullScreen = fullScreen; }
    void setTitleNote(std::string_view note) override { keepRecent(hs().titleNotes, note); }
    // Does not wait for an answer: the box is recorded, drawn to a file if asked, and the game
    // goes on.
    void messageBox(std::string_view text, std::string_view caption, std::string_view) override {
        keepRecent(hs().dialogs, std::string(caption) + ": " + std::string(text));
        snapDialog(caption, text);
        reportUnseenMessage(text);
    }
    bool settingsKept() override { return hs().settingsKept; }
    void showAbout() override {
        keepRecent(hs().dialogs, "about");
        snapDialog(windowResources().boxCaption, windowResources().aboutText);
    }
    void openHelp() override { keepRecent(hs().dialogs, "help"); }

    void playWav(const std::string& file) override {
        auto& s = hs();
        keepRecent(s.soundCalls, file.empty() ? "wavstop" : "wav " + file);
        // An empty name ends the sound at the current clock. A 250 ms file started at 1000 plays
        // up to 1249 and is over at 1250.
        s.wavEnd = s.clock + (file.empty() ? 0 : wavDurationMs(file));
    }
    // The signed difference stays right when the 32-bit clock wraps: an end of 0x10 at clock
    // 0xFFFFFFF0 leaves 32 ms. The two must lie less than 2^31 ms apart.
    bool wavPlaying() override { return static_cast<int32_t>(hs().wavEnd - hs().clock) > 0; }
    // Any non-empty name counts as opened; the file itself is not looked at. The volume returns to
    // 127 without a "volume" record.
    bool musicOpen(const std::string& file) override {
        auto& s = hs();
        keepRecent(s.soundCalls, "open " + file);
        s.musicOpen = !file.empty();
        s.musicPlaying = false;
        s.volume = 127;
        return s.musicOpen;
    }
    // The call is recorded even with no tune open, but then nothing plays.
    void musicPlay(bool loop) override {
        auto& s = hs();
        keepRecent(s.soundCalls, loop ? "loop" : "play");
        s.musicPlaying = s.musicOpen;
    }
    // Without an open tune nothing is recorded, so closing twice leaves one "close".
    void musicClose() override {
        auto& s = hs();
        if (!s.musicOpen) return;
        keepRecent(s.soundCalls, "close");
        s.musicOpen = s.musicPlaying = false;
    }
    void noteInvalidation(int left, int top, int right, int bottom) override {
        keepRecent(hs().invalidations, std::array<int, 4>{left, top, right, bottom});
    }
    void setMusicVolume(int volume) override {
        hs().volume = volume;
        keepRecent(hs().soundCalls, "volume " + std::to_string(volume));
    }
};

}  // namespace

std::unique_ptr<Backend> makeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

namespace headless {

std::vector<std::string>& soundCalls() { return hs().soundCalls; }

// The flag is cleared before posting, so a second call posts nothing. The game hears of the end
// when the queue is next dispatched.
void deliverMusicEnd() {
    auto& s = hs();
    if (!s.musicPlaying) return;
    s.musicPlaying = false;
    postMessage({PostedMessage::MusicNotify, kMciNotifySuccessful});
}

void setClock(uint32_t ms) { hs().clock = ms; }
void advanceClock(uint32_t ms) { hs().clock += ms; }
int presentCount() { return hs().presents; }
int paintCount() { return hs().paints; }
const std::vector<uint16_t>& lastPresent() { return hs().lastPresent; }
// Changes only the polled state; no key or button handler is called.
void setKeyDown(int vk, bool down) {
    if (down)
        hs().keysDown.insert(vk);
    else
        hs().keysDown.erase(vk);
}
std::vector<std::string>& dialogsShown() { return hs().dialogs; }
std::vector<std::string>& titleNotes() { return hs().titleNotes; }
bool menuChecked(int commandId) { return hs().checks[commandId]; }
bool menuBarShown() { return hs().menuBarShown; }
bool menuEnabled(int commandId) { return hs().disabled.count(commandId) == 0; }
std::vector<std::string>& speechCalls() { return hs().speech; }
void setSpeechAvailable(bool available) { hs().speechAvailable = available; }
bool fullScreen() { return hs().fullScreen; }
void keepSettings(bool kept) { hs().settingsKept = kept; }
int musicVolume() { return hs().volume; }
std::vector<std::array<int, 4>>& invalidations() { return hs().invalidations; }
void setFrameObserver(void (*observer)(long frame)) { hs().frameObserver = observer; }
void setLoopStartObserver(void (*observer)()) { hs().loopStartObserver = observer; }

// Meant for the frame observer, where the clock already stands at the next pass; hence frame + 1.
// Taken in pass 10, the point resumes at 11.
HeadlessState::ReplayPoint pointNow() {
    auto& s = hs();
    return {s.frame + 1, s.clock,    s.wavEnd,    s.keysDown,     s.releaseNextFrame,
            s.pointerX,  s.pointerY, s.musicOpen, s.musicPlaying, s.volume};
}

void markReplayPoint() { hs().mark = pointNow(); }

void replayFromMark() { hs().replayPending = true; }

// Derives from the private state's point, so the header can leave it incomplete while a pointer to
// it still converts to the type of resumeAt.
struct LoopPoint : HeadlessState::ReplayPoint {};

std::shared_ptr<const LoopPoint> takeLoopPoint() {
    return std::make_shared<const LoopPoint>(LoopPoint{pointNow()});
}

// The last call within a pass counts, and a null pointer withdraws an earlier request.
void resumeFromLoopPoint(const std::shared_ptr<const LoopPoint>& point) { hs().resumeAt = point; }

long loopPointFrame(const LoopPoint& point) { return point.frame; }

// An event for a frame whose input has already been delivered waits unless the loop goes back.
// From the observer of frame 10, the earliest useful frame is 11.
void scheduleInput(const InputEvent& event) { hs().input.push_back(event); }

void endLoop() { hs().endPending = true; }

// Keeps only the options given at startup. The parsed input script and both observers go too, so a
// test has to set them again. The message queue and the bound actions live outside hs() and need
// their own resets.
void reset() {
    auto& s = hs();
    Options keep = s.options;
    s = HeadlessState{};
    s.options = keep;
    resetMessageQueue();
    action_input::reset();
}

}  // namespace headless
}  // namespace platform
