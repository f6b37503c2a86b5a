// The window commands of the game's menu (resource 128): what the menu items send, and what
// the game posts to end itself.
#pragma once

namespace core {

enum WindowCommand : int {
    kCmdFullScreen = 32773,
    kCmdMusic = 32776,
    kCmdSound = 32777,
    kCmdHelp = 32771,
    kCmdAbout = 57664,
    kCmdExit = 57665,
};

}  // namespace core
