// The real backend's dialogs: our own modal boxes drawn in the game window (SDL's X11 boxes
// draw with core fonts, which have no Chinese), and the help viewer.
#include "platform/sdl/sdl_dialogs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/host/host_folders.h"
#include "platform/sdl/action_events.h"
#include "platform/sdl/dialog_draw.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/menu_bar.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"

extern char** environ;

namespace platform::sdl_dialogs {
namespace {

using namespace sdl_window;

constexpr const char* kNoViewer = "无法打开帮助文件。请用网页浏览器打开：\n";
constexpr const char* kNoPage = "找不到帮助文件：\n";
constexpr const char* kChineseOnly =
    "The game has a message in Chinese; it is printed on standard error.";
// While a box is open the loop only waits for input.
constexpr int kWaitMs = 50;

struct HelpState {
    std::vector<pid_t> viewers;
    std::string page;  // the page the viewers were given
};

HelpState& help() {
    static HelpState instance;
    return instance;
}

bool plainAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

void beforeWindow(std::string_view text, std::string_view caption, std::string_view english) {
    const std::string textZ(text), captionZ(caption);
    std::fprintf(stderr, "%s: %s\n", captionZ.c_str(), textZ.c_str());
    std::string shown(english);
    if (shown.empty()) shown = plainAscii(text) ? textZ : kChineseOnly;
    const std::string title = plainAscii(caption) ? captionZ : "Velmoranth";
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), shown.c_str(),
                                 nullptr) != 0)
        trace("message box: %s", SDL_GetError());
}

// Shows the box's picture over the window; null takes it off.
void setOverlay(const dialog::Box* box, TTF_Font* font) {
    auto& s = ss();
    if (s.overlay) SDL_DestroyTexture(s.overlay);
    s.overlay = nullptr;
    if (box) {
        if (SDL_Surface* drawn = dialog::drawBox(*box, font)) {
            s.overlay = SDL_CreateTextureFromSurface(s.renderer, drawn);
            SDL_FreeSurface(drawn);
        }
        s.overlayRect = {box->frame.x, box->frame.y, box->frame.w, box->frame.h};
    }
    redraw();
}

// The box's own message loop: only the box answers keys and the mouse; other events go on
// as usual (a window exposed is redrawn, a tune's end is queued for later).
bool answerEvent(dialog::Box& box, const SDL_Event& e) {
    sdl_events::trackState(e);
    switch (e.type) {
        case SDL_QUIT:
            closeMainWindow();
            box.answer = box.cancel;
            return true;
        case SDL_KEYDOWN:
            return dialog::keyDown(box, virtualKeyFor(e.key.keysym.sym));
        case SDL_MOUSEBUTTONDOWN:
            return e.button.button == SDL_BUTTON_LEFT &&
                   dialog::mouseDown(box, e.button.x, e.button.y);
        case SDL_MOUSEBUTTONUP:
            return e.button.button == SDL_BUTTON_LEFT &&
                   dialog::mouseUp(box, e.button.x, e.button.y);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            return action_events::boxEvent(box, e);
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_TEXTINPUT:
        // A finger in a box is the pointer SDL makes of it: a tap on OK presses OK.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return false;
        default:
            sdl_events::handleEvent(e, WindowHandlers{});
            return false;
    }
}

void runBox(std::string_view text, std::string_view caption, std::string_view english) {
    auto& s = ss();
    TTF_Font* font = menu_bar::font();
    if (!s.window || !s.renderer || !font) {
        beforeWindow(text, caption, english);
        return;
    }
    int w = 0, h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    const int top = barTop();
    dialog::Box box = dialog::layoutInFont(caption, text, {dialog::okButton()}, 0, font,
                                           {0, top, w, h - top}, s.scale);
    trace("message box: %.*s", static_cast<int>(caption.size()), caption.data());
    setOverlay(&box, font);
    while (box.answer < 0) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, kWaitMs)) continue;
        if (answerEvent(box, e)) setOverlay(&box, font);
    }
    setOverlay(nullptr, nullptr);
    invalidate();
}

}  // namespace

void messageBox(std::string_view textUtf8, std::string_view captionUtf8,
                std::string_view englishAscii) {
    runBox(textUtf8, captionUtf8, englishAscii);
}

void about() {
    runBox(windowResources().aboutText, windowResources().boxCaption, {});
}

std::string openHelp() {
    // The page is named after the program.
    std::string page = programPath();
    const size_t slash = page.rfind('/');
    const size_t dot = page.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) page.erase(dot);
    page += ".html";
    // Installed, the page lives with the game's data: /usr/games/X -> /usr/share/velmoranth/X.html.
    if (!readableFile(page) && slash != std::string::npos) {
        const size_t parent = page.rfind('/', slash == 0 ? 0 : slash - 1);
        const std::string installed = page.substr(0, parent == std::string::npos ? 0 : parent) +
                                      "/share/velmoranth" + page.substr(slash);
        if (readableFile(installed)) page = installed;
    }
    if (!readableFile(page)) {
        trace("help: %s: %s", page.c_str(), std::strerror(errno));
        return kNoPage + page;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), page.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        trace("help: cannot start xdg-open: %s", std::strerror(error));
        return kNoViewer + page;
    }
    help().viewers.push_back(pid);
    help().page = page;
    return {};
}

std::string reapHelpViewers() {
    auto& pids = help().viewers;
    std::string failure;
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        if (waitpid(pids[i], &status, WNOHANG) == 0) {
            ++i;
            continue;
        }
        // xdg-open answers with a non-zero status when nothing could show the page.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            trace("help: xdg-open failed (status %d)", status);
            failure = kNoViewer + help().page;
        }
        pids[i] = pids.back();
        pids.pop_back();
    }
    return failure;
}

}  // namespace platform::sdl_dialogs
