// The real backend's dialogs: message boxes, the About box and the help viewer.
#include "platform/sdl_dialogs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

// Shows modal SDL message boxes and opens the help page in a separate viewer process. Both kinds
// of box go through showBox. openHelp adds the pid of each viewer it starts to the list held by
// helpViewers, and reapHelpViewers takes out those that have ended. The list has no lock, so both
// calls belong on one thread.
extern char** environ;

namespace platform::sdl_dialogs {
namespace {

constexpr const char* kAboutCaption = "Lumenbrookvale  Windows 9x";
constexpr const char* kAboutText =
    "Lumenbrookvale  for Windows 9x\n"
    "\n"
    "Velmoranth：在 Linux 上运行本游戏的引擎。\n"
    "剧本、图像、音乐与语音均读取自安装媒体。\n"
    "存档保存在安装文件夹的 SaveData 文件夹中。\n"
    "祝你在小镇里度过一段愉快的时光。";

std::vector<pid_t>& helpViewers() {
    static std::vector<pid_t> pids;
    return pids;
}

// The program's own path: the help page is named after it.
std::string programPath() {
    char path[4096];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return {};
    return std::string(path, static_cast<size_t>(n));
}

void showBox(SDL_Window* parent, std::string_view text, std::string_view caption) {
    // A string_view need not end in NUL but SDL takes C strings; these copies must live until the
    // box closes.
    const std::string textZ(text), captionZ(caption);
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "OK"};
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = parent;
    data.title = captionZ.c_str();
    data.message = textZ.c_str();
    data.numbuttons = 1;
    data.buttons = &button;
    int pressed = 0;
    if (SDL_ShowMessageBox(&data, &pressed) != 0)
        std::fprintf(stderr, "%s: %s\n", captionZ.c_str(), textZ.c_str());
}

}  // namespace

void messageBox(SDL_Window* parent, std::string_view textUtf8, std::string_view captionUtf8) {
    showBox(parent, textUtf8, captionUtf8);
}

void about(SDL_Window* parent) { showBox(parent, kAboutText, kAboutCaption); }

void openHelp() {
    std::string page = programPath();
    const size_t slash = page.rfind('/');
    const size_t dot = page.rfind('.');
    // A dot counts only after the last slash: "/opt/v1.2/game" keeps its folder name and becomes
    // "/opt/v1.2/game.html".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) page.erase(dot);
    page += ".html";
    // Installed, the page lives with the game's data: /usr/games/X -> /usr/share/velmoranth/X.html.
    if (access(page.c_str(), R_OK) != 0 && slash != std::string::npos) {
        // Finds the slash before the program's folder, so that folder is replaced by
        // "/share/velmoranth". With the program directly under "/", the prefix is empty.
        const size_t parent = page.rfind('/', slash == 0 ? 0 : slash - 1);
        const std::string installed = page.substr(0, parent == std::string::npos ? 0 : parent) +
                                      "/share/velmoranth" + page.substr(slash);
        if (access(installed.c_str(), R_OK) == 0) page = installed;
    }
    if (access(page.c_str(), R_OK) != 0) {
        trace("help: %s: %s", page.c_str(), std::strerror(errno));
        return;
    }
    std::string program = "xdg-open";
    char* argv[] = {program.data(), page.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted here.
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        trace("help: cannot start xdg-open: %s", std::strerror(error));
        return;
    }
    helpViewers().push_back(pid);
}

void reapHelpViewers() {
    auto& pids = helpViewers();
    for (size_t i = 0; i < pids.size();) {
        // With WNOHANG, 0 means the viewer is still running. A pid (collected) or -1 (nothing to
        // wait for) both drop the entry.
        if (waitpid(pids[i], nullptr, WNOHANG) != 0) {
            // The last pid fills the gap and i stays put, so the moved pid is checked in this same
            // pass.
            pids[i] = pids.back();
            pids.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace platform::sdl_dialogs
