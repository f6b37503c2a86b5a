// Comforts around the game that its original never had: screenshots, Space and the wheel,
// the backlog, skipping read text, auto mode, hiding the window, rollback and quick saves. They sit between the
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
    kCmdEndReturnSwitch = 33020,
    kCmdRollbackSwitch = 33009,
    kCmdBacklogOpen = 33010,
    kCmdVoiceSwitch = 33030,
    kCmdControllerSwitch = 33031,
    kCmdTouchSwitch = 33032,
    kCmdQuickSaveSwitch = 33033,
    kCmdQuickSave = 33034,
    kCmdQuickLoad = 33035,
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
    // The end picture and the closing screen show the wait icon, and a click leads back to
    // the title menu.
    bool endReturn = true;
    // Wheel up and Page Up step back through the pages and menus, and the backlog moves to L.
    bool rollback = true;
    // The text read aloud (V): off at first, for the players who need it turn it on.
    bool voice = false;
    // A game controller's buttons, and taps and swipes on a touch screen, give the game's
    // actions; the player's [Keys] bind keys and buttons to them.
    bool controller = true;
    bool touch = true;
    // F5 saves the game at the page or menu shown into the quick-save file, F9 loads it.
    bool quickSave = true;
};

// Installs the comforts' listeners on the message window and the load screen, and shows
// the switches in the menu.
void install();

// The main window's input and idle handlers with the comforts in front: each input goes to
// an open view or a comfort whose key it is, or on to the game's own handler (shell input,
// the menu commands, the run tick).
void onIdle();
void onKeyDown(int vk);
void onKeyUp(int vk);
void onLeftButtonDown(int x, int y);
void onRightButtonDown(int x, int y);
void onMouseMove(int x, int y);
void onMouseWheel(int steps);
void onCommand(int id);

const Switches& switches();
// Sets every switch (the kept settings at start-up) and shows them in the menu.
void setSwitches(const Switches& on);

// A new game or a loaded one: the backlog and the running modes start over.
void forgetGame();

void resetComforts();

}  // namespace shell::comforts
