// The real backend: the SDL2 main window with our menu bar above the picture, the message
// loop and the frame limiter.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/gdi_text.h"
#include "platform/sdl/action_events.h"
#include "platform/sdl/game_pad.h"
#include "platform/sdl/menu_bar.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_dialogs.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_speech.h"
#include "platform/sdl/sdl_window.h"
#include "platform/host/single_instance.h"
#include "platform/window_geometry.h"

namespace platform {

namespace {

constexpr int kTicksPerSecond = 60;
// While a popup is open the game stands still; the loop only waits for input, waking now
// and then to answer a second start.
constexpr int kMenuWaitMs = 50;
// A second start is answered within a quarter second; asking the socket every frame would
// cost a system call per frame while the game only waits.
constexpr Uint32 kInstanceCheckMs = 250;
// How long start-up waits for the window manager to frame the new window.
constexpr int kFrameWaitMs = 500;
constexpr int kFramePollMs = 10;

}  // namespace

namespace sdl_window {

SdlState& ss() {
    static SdlState instance;
    return instance;
}

int barTop() { return ss().barShown ? menu::barHeight(menu_bar::model()) : 0; }

WindowRect pictureRect() {
    int w = 0, h = 0;
    SDL_GetWindowSize(ss().window, &w, &h);
    const int top = barTop();
    return geometry::letterbox({0, top, w, h - top});
}

bool exactScale(const WindowRect& picture) {
    return picture.h > 0 && picture.w % kScreenWidth == 0 && picture.h % kScreenHeight == 0;
}

void redraw() {
    auto& s = ss();
    if (!s.renderer) return;
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    drawPicture(pictureRect());
    if (s.barShown) {
        int w = 0, h = 0;
        SDL_GetWindowSize(s.window, &w, &h);
        menu_bar::draw(s.renderer, w);
    }
    if (s.overlay) SDL_RenderCopy(s.renderer, s.overlay, nullptr, &s.overlayRect);
    SDL_RenderPresent(s.renderer);
}

}  // namespace sdl_window

namespace {

using namespace sdl_window;

void resizeWindowed() {
    auto& s = ss();
    if (s.fullScreen || !s.window) return;
    SDL_SetWindowSize(s.window, kScreenWidth * s.scale, kScreenHeight * s.scale + barTop());
}

void raiseWindow() {
    auto& s = ss();
    trace("single instance: a second start asked for the window");
    if (!s.window) return;
    if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(s.window);
    SDL_RaiseWindow(s.window);
}

// Sleeps until the next tick of the fixed rate; a loop that fell far behind starts afresh
// instead of running a burst of ticks to catch up.
void waitForNextTick() {
    auto& s = ss();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / kTicksPerSecond;
    s.nextTick += period;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now >= s.nextTick) {
        if (now - s.nextTick > period) s.nextTick = now;
        return;
    }
    const Uint64 ms = (s.nextTick - now) * 1000 / frequency;
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// With no display named, SDL would fall back to an off-screen driver and the game would
// run in a window nobody can see; only an explicitly chosen driver goes without one.
bool displayNamed() {
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER");
}

bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    return displayNamed() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

std::string videoFailure() {
    if (!displayNamed())
        return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set; start the game in a "
               "graphical session";
    std::string which;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (which.empty() && envSet(name)) which = std::string(name) + "=" + std::getenv(name);
    return "cannot open the display (" + which + "): " + SDL_GetError();
}

std::string createWindow() {
    auto& s = ss();
    s.window = SDL_CreateWindow(windowResources().windowTitle.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                SDL_WINDOWPOS_UNDEFINED, kScreenWidth * s.scale,
                                kScreenHeight * s.scale + barTop(), SDL_WINDOW_HIDDEN);
    if (!s.window) return std::string("cannot create the game window: ") + SDL_GetError();
    s.renderer =
        SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) return std::string("cannot draw in the game window: ") + SDL_GetError();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(s.renderer, &info) == 0) {
        s.softwareRenderer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        trace("renderer: %s", info.name);
    }
    s.picture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_STREAMING,
                                  kScreenWidth, kScreenHeight);
    if (!s.picture) return std::string("cannot create the picture texture: ") + SDL_GetError();
    SDL_ShowWindow(s.window);
    return {};
}

std::string menuFont() {
    const auto& fontFile = ss().options.fontFile;
    return fontFile.empty() ? menu_bar::kDefaultFontFile : fontFile;
}

WindowRect usableArea() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) == 0) return {r.x, r.y, r.w, r.h};
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) return {0, 0, desktop.w, desktop.h};
    return {0, 0, kScreenWidth, kScreenHeight};
}

// The window manager's frame, once it has put one around the shown window; none when it
// does not say within a moment (no window manager, or one that draws no frame).
geometry::Borders windowBorders() {
    geometry::Borders b;
    for (int waited = 0; waited < kFrameWaitMs; waited += kFramePollMs) {
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(ss().window, &b.top, &b.left, &b.bottom, &b.right) != 0)
            return {};
        if (b.top || b.left || b.bottom || b.right) return b;
        SDL_Delay(kFramePollMs);
    }
    return {};
}

// Lowers the scale when the window with its frame does not fit; an explicit scale that had
// to give way says so once.
std::string fitFramedWindow() {
    auto& s = ss();
    const geometry::Borders b = windowBorders();
    const int fits = geometry::chooseScale(s.scale, usableArea(), b, menu::kBarHeight);
    if (fits != s.scale) {
        s.scale = fits;
        if (std::string failure = menu_bar::rescale(menuFont(), s.scale); !failure.empty())
            return failure;
        resizeWindowed();
        SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (s.options.scale > s.scale)
        std::fprintf(stderr, "Velmoranth: --scale %d does not fit the screen; using scale %d\n",
                     s.options.scale, s.scale);
    return {};
}

class SdlBackend final : public Backend {
public:
    std::string startup(const Options& options) override {
        auto& s = ss();
        s.options = options;
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The software renderer draws into the window's pixels; handed to the display as they
        // are, a present of a few rows sends only those rows, where a GL texture in between
        // would redraw the whole window each time.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!startVideo()) {
            single_instance::release(s.instance);
            return videoFailure();
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            s.audioStarted = true;
            sdl_audio::open();
        } else {
            trace("audio: %s; the game stays silent", SDL_GetError());
        }
        // The frame is known only once the window is up: a first guess without it, then
        // the window shrinks if its frame pushes it off the usable area.
        s.scale = geometry::chooseScale(options.scale, usableArea(), {}, menu::kBarHeight);
        std::string failure = menu_bar::open(menuFont(), s.scale);
        if (failure.empty()) failure = loadGameFont(options.fontFile);
        if (failure.empty()) failure = createWindow();
        if (failure.empty()) failure = fitFramedWindow();
        if (!failure.empty()) {
            shutdown();
            return failure;
        }
        SDL_StopTextInput();
        game_pad::start();
        // The first paint shows the still-empty bitmap.
        showBits(screenBits());
        return {};
    }

    int displayBitsPerPixel() override {
        SDL_DisplayMode desktop{};
        // Without a display there is no depth to refuse; startup names what is missing.
        if (!startVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 16;
        const int bits = SDL_BITSPERPIXEL(desktop.format);
        // A 5-5-5 desktop has the 32768 colours the game asks for.
        return bits == 15 ? 16 : bits;
    }

    int displayHeight() override {
        SDL_DisplayMode desktop{};
        if (!startVideo() || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return 0;
        return desktop.h;
    }

    bool raiseRunningInstance() override {
        return single_instance::claimOrSignal(ss().instance, single_instance::runtimeFolder());
    }

    int runMessageLoop(const WindowHandlers& h) override {
        auto& s = ss();
        s.nextTick = SDL_GetPerformanceCounter();
        Uint32 nextInstanceCheck = SDL_GetTicks();
        for (;;) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) sdl_events::handleEvent(e, h);
            if (SDL_TICKS_PASSED(SDL_GetTicks(), nextInstanceCheck)) {
                nextInstanceCheck = SDL_GetTicks() + kInstanceCheckMs;
                if (single_instance::raiseRequested(s.instance)) raiseWindow();
            }
            if (const std::string failure = sdl_dialogs::reapHelpViewers(); !failure.empty())
                sdl_dialogs::messageBox(failure, windowResources().boxCaption);
            action_events::tick(h);
            if (!dispatchPostedMessages(h)) break;
            if (menu_bar::model().open >= 0) {
                SDL_WaitEventTimeout(nullptr, kMenuWaitMs);
                continue;
            }
            if (h.idle) h.idle();
            if (!s.options.uncapped) waitForNextTick();
        }
        return 0;
    }

    void shutdown() override {
        auto& s = ss();
        if (s.audioStarted) sdl_audio::close();
        game_pad::stop();
        // The game's font before the menu's: the last one out stops SDL_ttf.
        unloadGameFont();
        menu_bar::close();
        if (s.overlay) SDL_DestroyTexture(s.overlay);
        if (s.sharp) SDL_DestroyTexture(s.sharp);
        if (s.picture) SDL_DestroyTexture(s.picture);
        if (s.renderer) SDL_DestroyRenderer(s.renderer);
        if (s.window) SDL_DestroyWindow(s.window);
        single_instance::release(s.instance);
        s = SdlState{};
        SDL_Quit();
    }

    void present(const uint16_t* bits) override { showBits(bits); }
    void paint(const uint16_t* bits) override { paintInvalidArea(bits); }
    uint32_t clockMs() override { return SDL_GetTicks(); }
    void sleepMs(uint32_t ms) override { SDL_Delay(ms); }

    bool keyStillDown(int vk) override { return sdl_events::downAsOfEvent(vk); }

    void setMenuCheck(int commandId, bool checked) override {
        if (menu::setCheck(menu_bar::model(), commandId, checked) && menu_bar::model().open >= 0)
            redraw();
    }

    void setMenuEnabled(int commandId, bool enabled) override {
        if (menu::setEnabled(menu_bar::model(), commandId, enabled) && menu_bar::model().open >= 0)
            redraw();
    }

    bool speechAvailable() override { return sdl_speech::available(); }
    void speak(std::string_view textUtf8) override { sdl_speech::speak(textUtf8); }
    void stopSpeaking() override { sdl_speech::stop(); }
    void setSpeechRate(int wordsPerMinute) override { sdl_speech::setRate(wordsPerMinute); }

    void setMenuBarShown(bool shown) override {
        auto& s = ss();
        if (s.barShown == shown) return;
        menu::close(menu_bar::model());
        s.barShown = shown;
        resizeWindowed();
        redraw();
        invalidate();
    }

    void setFullScreen(bool fullScreen) override {
        auto& s = ss();
        if (!s.window || s.fullScreen == fullScreen) return;
        // The pointer keeps its place on the picture: leaving full screen would otherwise
        // leave it where it was on the desktop, or shift it by the window's place.
        int pointerX = -1, pointerY = -1;
        if (SDL_GetMouseFocus() == s.window) {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            geometry::toPicture(pictureRect(), x, y, pointerX, pointerY);
        }
        s.fullScreen = fullScreen;
        if (SDL_SetWindowFullscreen(s.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            trace("full screen: %s", SDL_GetError());
        resizeWindowed();
        if (!fullScreen && pointerX >= 0) {
            int x = 0, y = 0;
            geometry::fromPicture({0, barTop(), kScreenWidth * s.scale, kScreenHeight * s.scale},
                                  pointerX, pointerY, x, y);
            SDL_WarpMouseInWindow(s.window, x, y);
        }
        redraw();
        invalidate();
    }

    void messageBox(std::string_view text, std::string_view caption,
                    std::string_view english) override {
        sdl_dialogs::messageBox(text, caption, english);
    }
    void showAbout() override { sdl_dialogs::about(); }
    bool settingsKept() override { return true; }
    void openHelp() override {
        if (const std::string failure = sdl_dialogs::openHelp(); !failure.empty())
            sdl_dialogs::messageBox(failure, windowResources().boxCaption);
    }

    void setTitleNote(std::string_view note) override {
        if (!ss().window) return;
        const std::string& own = windowResources().windowTitle;
        const std::string title = note.empty() ? own : own + " - " + std::string(note);
        SDL_SetWindowTitle(ss().window, title.c_str());
    }
    bool wavPlaying() override { return ss().audioStarted && sdl_audio::wavPlaying(); }
    void playWav(const std::string& file) override {
        if (ss().audioStarted) sdl_audio::playWav(file);
    }
    bool musicOpen(const std::string& file) override {
        return ss().audioStarted && sdl_audio::musicOpen(file);
    }
    void musicPlay(bool loop) override {
        if (ss().audioStarted) sdl_audio::musicPlay(loop);
    }
    void musicClose() override {
        if (ss().audioStarted) sdl_audio::musicClose();
    }
    void setMusicVolume(int volume) override {
        if (ss().audioStarted) sdl_audio::setMusicVolume(volume);
    }
};

}  // namespace

std::unique_ptr<Backend> makeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform
