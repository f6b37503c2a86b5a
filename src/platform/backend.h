// The interface both backends implement; platform.cpp forwards the seam's calls to one.
#pragma once

#include "platform/platform.h"

#include <memory>

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::string startup(const Options& options) = 0;
    virtual int displayBitsPerPixel() = 0;
    // Only a backend with a display knows its height.
    virtual int displayHeight() { return 0; }
    virtual bool raiseRunningInstance() = 0;
    virtual int runMessageLoop(const WindowHandlers& handlers) = 0;
    virtual void shutdown() = 0;
    virtual void present(const uint16_t* bits) = 0;
    virtual void paint(const uint16_t* bits) = 0;
    virtual uint32_t clockMs() = 0;
    virtual void sleepMs(uint32_t ms) = 0;
    virtual bool keyStillDown(int vk) = 0;
    virtual void setMenuCheck(int commandId, bool checked) = 0;
    virtual void setMenuEnabled(int commandId, bool enabled) = 0;
    virtual bool speechAvailable() = 0;
    virtual void speak(std::string_view textUtf8) = 0;
    virtual void stopSpeaking() = 0;
    virtual void setSpeechRate(int wordsPerMinute) = 0;
    virtual void setMenuBarShown(bool shown) = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setTitleNote(std::string_view noteUtf8) = 0;
    virtual void messageBox(std::string_view textUtf8, std::string_view captionUtf8,
                            std::string_view englishAscii) = 0;
    virtual void showAbout() = 0;
    virtual void openHelp() = 0;
    virtual void playWav(const std::string& hostFile) = 0;
    virtual bool wavPlaying() = 0;
    virtual bool musicOpen(const std::string& hostFile) = 0;
    virtual void musicPlay(bool loop) = 0;
    virtual void musicClose() = 0;
    virtual void setMusicVolume(int volume) = 0;
    virtual bool settingsKept() = 0;
    // Only the headless backend keeps a record of what was invalidated.
    virtual void noteInvalidation(int, int, int, int) {}
};

std::unique_ptr<Backend> makeHeadlessBackend();
std::unique_ptr<Backend> makeSdlBackend();

// The message queue both backends drain at the top of each loop pass: posted commands,
// repaint requests and music notifications, in the order they were posted.
struct PostedMessage {
    enum Kind { Command, MusicNotify } kind;
    int value;
};
void postMessage(PostedMessage message);
// Hands every queued message and a pending repaint to the handlers. Returns false once the
// main window has been closed.
bool dispatchPostedMessages(const WindowHandlers& handlers);
bool mainWindowClosed();
void resetMessageQueue();

// The picture columns [left, right) and rows [top, bottom), counted from the top left, that
// invalidations have touched since the last call: the rectangle around them all, clipped to
// the picture (top >= bottom when none). The call empties it.
struct InvalidArea {
    int left, top, right, bottom;
};
InvalidArea takeInvalidArea();

// What the game handed setWindowResources.
const WindowResources& windowResources();

// Hands the text of a message box that no screen shows to the report the game installed.
void reportUnseenMessage(std::string_view textUtf8);

}  // namespace platform
