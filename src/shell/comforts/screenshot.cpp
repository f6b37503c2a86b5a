// F12: the 640x480 picture as a PNG in the player's pictures folder, named by date and
// time, and a note in the window title for two seconds.
#include <ctime>

#include "core/state_registry.h"
#include "platform/host/png_writer.h"
#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

// Saves the screen as a picture on request and keeps a timed note in the window title. A request
// only sets a flag, which the after-frame step consumes, so several requests before that step
// yield one file. The same step takes the note down, so the note stays up for as long as that step
// is not called.
constexpr uint32_t kNoteMs = 2000;
constexpr int kMaxSameSecond = 100;

struct ScreenshotState {
    bool pending = false;
    bool noteShown = false;
    uint32_t noteSince = 0;
};

ScreenshotState& shot() {
    static ScreenshotState instance;
    return instance;
}

bool exists(const std::string& path) {
    std::vector<uint8_t> ignored;
    // Any status but Missing counts as taken, so a file that exists but cannot be read within the
    // zero limit still blocks its name.
    return platform::readHostFile(path, 0, ignored) != platform::ReadStatus::Missing;
}

// "2026-12-15 16-20-05.png", or with "-2" and on when that second has a picture already.
std::string freshName(const std::string& folder) {
    const std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", std::localtime(&now));
    std::string name = std::string(stamp) + ".png";
    // Suffixes run from -2 to -100, which bounds the search to 99 further names.
    for (int n = 2; exists(platform::joinPath(folder, name)) && n <= kMaxSameSecond; ++n)
        name = std::string(stamp) + "-" + std::to_string(n) + ".png";
    return name;
}

void takeScreenshot() {
    const std::string folder = screenshotFolder();
    if (folder.empty() || !platform::makeFolders(folder)) {
        platform::trace("screenshot: no pictures folder to write to");
        note("截图失败");
        return;
    }
    const std::string name = freshName(folder);
    const std::string path = platform::joinPath(folder, name);
    if (!platform::writeBitmapPng(path, platform::screenBits())) {
        platform::trace("screenshot: cannot write %s", path.c_str());
        note("截图失败");
        return;
    }
    platform::trace("screenshot: %s", path.c_str());
    note("截图已保存：" + name);
}

}  // namespace

// A later note replaces the text and restarts the two seconds.
void note(const std::string& text) {
    platform::setTitleNote(text);
    shot().noteShown = true;
    shot().noteSince = platform::clockMs();
}

std::string screenshotFolder() {
    const std::string pictures = platform::userFolder(platform::UserFolder::Pictures);
    return pictures.empty() ? pictures : platform::joinPath(pictures, "Velmoranth");
}

void requestScreenshot() { shot().pending = true; }

void screenshotAfterFrame() {
    auto& s = shot();
    if (s.pending) {
        // Cleared before the attempt, so a failed screenshot is not tried again on every frame.
        s.pending = false;
        takeScreenshot();
        return;
    }
    // A note set at 5000 ms goes at the first call from 7000 ms on.
    if (s.noteShown && platform::clockMs() - s.noteSince >= kNoteMs) {
        s.noteShown = false;
        platform::setTitleNote({});
    }
}

void resetScreenshot() { shot() = ScreenshotState{}; }

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&shot>("shell.screenshot", core::StateFloor::Shell, resetScreenshot);
}  // namespace

}  // namespace shell::comforts
