// Comforts around the game that its original never had: screenshots, Space and the wheel,
// the backlog, skipping read text, auto mode and hiding the window. They sit between the
// window and the game's own handlers; unused, they change nothing the game does.
#pragma once

#include "platform/platform.h"

namespace shell::comforts {

// The comforts' menu commands, after the original menu's (the original has no such items).
enum Command : int {
    kCmdScreenshotSwitch = 33001,
    kCmdKeysSwitch = 33002,
    kCmdBacklogSwitch = 33003,
    kCmdSkipSwitch = 33004,
    kCmdAutoSwitch = 33005,
    kCmdHideSwitch = 33006,
    kCmdSkipRun = 33007,
    kCmdAutoRun = 33008,
};

// Each comfort's switch, offered in the Options menu and kept with the settings: each on at
// first.
struct Switches {
    bool screenshot = true;
    bool spaceAndWheel = true;
    bool backlog = true;
    bool skipRead = true;
    bool autoMode = true;
    bool hideWindow = true;
};

// Installs the comforts' listeners on the game and returns the window handlers with the
// comforts in front of the game's own ones (kept to be called on).
platform::WindowHandlers aroundGame(const platform::WindowHandlers& game);

const Switches& switches();
// Sets every switch (the kept settings at start-up) and shows them in the menu.
void setSwitches(const Switches& on);

// A new game or a loaded one: the backlog and the running modes start over.
void forgetGame();

void resetComforts();

}  // namespace shell::comforts
