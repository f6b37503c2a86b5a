// The options screen: music, sound effects and the display mode switched from the game's
// own menus, each change confirmed by a message and a click.
#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "shell/screens/gbk_items.h"
#include "shell/screens/options.h"
#include "shell/screens/screen_state.h"
#include "shell/window/input.h"
#include "sound/sound.h"

namespace shell {

namespace {

// The values of OptionsState::state, by which optionsStep picks the menu to run.
enum OptionsScreen : int32_t { MainMenu = 0, MusicMenu = 1, SoundMenu = 2, DisplayMenu = 3 };
// These are the row numbers of mainMenu, counted from 0. The highlighted row is used directly as
// the choice, so the two must be changed together.
enum MainChoice : int { ChooseMusic = 0, ChooseSound = 1, ChooseDisplay = 2, ChooseEnd = 3 };
// Counted from 1, as listopen takes its row: "系统" is the fifth item of dayMenu.
constexpr int kDayMenuSystemRow = 5;
constexpr int kOptionsMusic = 3;

// Static, as items() hands out views into this object: the texts are converted once, and the views
// stay valid after the call.
const GbkItems& mainMenu() {
    static const GbkItems items{"音乐", "音效", "画面调整", "结束"};
    return items;
}
const GbkItems& musicMenu() {
    static const GbkItems items{"音乐ＯＮ", "音乐ＯＦＦ"};
    return items;
}
const GbkItems& soundMenu() {
    static const GbkItems items{"音效ＯＮ", "音效ＯＦＦ"};
    return items;
}
const GbkItems& displayMenu() {
    static const GbkItems items{"Windows", "全萤幕"};
    return items;
}
const GbkItems& dayMenu() {
    static const GbkItems items{"查看", "思考", "睡觉", "移动", "系统"};
    return items;
}

void showMessage(std::string_view utf8) {
    const std::string text = gbk(utf8);
    msgwin::msgclear();
    msgwin::msgwindow(0);
    msgwin::msgstart(text.c_str());
}

// The heading of a sub-menu with the state it shows, and the row the sub-menu opens on.
void openSubMenu(OptionsState& o, int32_t screen, std::string_view heading, bool first,
                 std::string_view firstState, std::string_view secondState) {
    // With music on, the heading is "音乐：现在ＯＮ" and the cursor 0; with music off it ends in "ＯＦＦ"
    // and the cursor is 1. Each sub-menu thus opens on the row of the present state.
    o.text = gbk(std::string(heading) + std::string(first ? firstState : secondState));
    o.cursor = first ? 0 : 1;
    o.state = screen;
}

void mainMenuStep(OptionsState& o) {
    // The return value is not needed, since a click also leaves the row in o.choice. Without a
    // click o.choice is still -1 and the switch returns with the menu open.
    optionsMenu(o.text, mainMenu().items(), 0);
    const auto& snd = sound::soundState();
    switch (o.choice) {
        case ChooseMusic:
            openSubMenu(o, MusicMenu, "音乐：现在", snd.musicFlag != 0, "ＯＮ", "ＯＦＦ");
            break;
        case ChooseSound:
            openSubMenu(o, SoundMenu, "音效：现在", snd.soundFlag != 0, "ＯＮ", "ＯＦＦ");
            break;
        case ChooseDisplay:
            // Row 0 is the window and row 1 the full screen, so here the first state is the one
            // with the flag at 0.
            openSubMenu(o, DisplayMenu, "画面状态：现在", inputState().fullScreen == 0,
                        "ＷＩＮＤＯＷＳ模式\n\n", "全画面模式\n\n");
            break;
        case ChooseEnd:
            msgwin::listclose();
            msgwin::listshow(0);
            msgwin::msgclear();
            msgwin::msgwindow(0);
            msgwin::listopen(dayMenu().items(), kDayMenuSystemRow);
            // Both modes were set to Options by openOptions; both go back to Day, or a later
            // return to the saved mode would lead here again.
            core::setMode(core::Day);
            core::gameGlobals().savedMode = core::Day;
            break;
        default:
            return;
    }
    // Makes the next optionsMenu call draw its menu, with the text and cursor just set.
    o.menuShown = 0;
}

// After a change: the message waits for a click (mode 11), then the main menu returns.
void commonEnd(OptionsState& o) {
    msgwin::listshow(0);
    msgwin::listclose();
    msgwin::mawaitm();
    // The state and heading are set before the wait, so the main menu is what comes up after the
    // click.
    o.state = MainMenu;
    o.text = gbk("请选择变更项目");
    core::setMode(core::WaitReturn);
}

void musicMenuStep(OptionsState& o) {
    optionsMenu(o.text, musicMenu().items(), o.cursor);
    auto& snd = sound::soundState();
    if (o.choice == 0) {
        // Cleared first, so that the toggle starts from off and ends on even if the music was on
        // already.
        snd.musicFlag = 0;
        toggleMusic();
        showMessage("音乐开启");
        sound::bgm(-1);
        sound::bgm(kOptionsMusic);
    } else if (o.choice == 1) {
        // Music that is already off stays off as it is: switched on and off again, it would
        // lose the row it went off on, which the menu's switch resumes too.
        if (snd.musicFlag != 0) toggleMusic();
        showMessage("音乐关闭");
        sound::bgm(-1);
    } else {
        // No row chosen yet: the menu stays open, and no message or wait follows.
        return;
    }
    commonEnd(o);
}

void soundMenuStep(OptionsState& o) {
    optionsMenu(o.text, soundMenu().items(), o.cursor);
    auto& snd = sound::soundState();
    if (o.choice == 0) {
        snd.soundFlag = 0;
        toggleSound();
        showMessage("音效开启");
    } else if (o.choice == 1) {
        // Set first for the same reason as in the other branch, the other way round: the toggle
        // must start from on to end off.
        snd.soundFlag = 1;
        toggleSound();
        showMessage("音效关闭");
    } else {
        return;
    }
    commonEnd(o);
}

void displayMenuStep(OptionsState& o) {
    optionsMenu(o.text, displayMenu().items(), o.cursor);
    if (o.choice != 0 && o.choice != 1) return;
    const bool full = o.choice == 1;
    // Toggles only when the wanted mode differs from the present one; choosing the mode already in
    // use just shows the message.
    if ((inputState().fullScreen != 0) != full) toggleFullScreen();
    showMessage(full ? "全画面模式" : "WINDOWS視窗模式");
    commonEnd(o);
    inputState().fullScreen = full ? 1 : 0;
}

}  // namespace

// Called on each step while a menu is up. The first call opens the message and the list, later
// ones only look for a click, and a click clears menuShown so that the next call opens a menu
// afresh.
int optionsMenu(const std::string& gbkText, std::span<const std::string_view> items, int cursor) {
    auto& o = screenState().options;
    if (o.menuShown == 0) {
        o.menuShown = 1;
        // This field is read as the choice when a click comes, so a row left from the list before
        // must not remain in it.
        msgwin::listWindow().highlighted = msgwin::kNotDrawn;
        msgwin::listshow(0);
        msgwin::msgclear();
        msgwin::msgwindow(0);
        msgwin::msgstart(gbkText.c_str());
        msgwin::listclose();
        // The cursor counts from 0 and listopen's row from 1, so cursor 1 opens on the second row.
        msgwin::listopen(items, cursor + 1);
    }
    auto& s = core::shellState();
    // Without a click o.choice is left as it was, which is why optionsStep has to clear it itself.
    if (s.clicked == 0) return -1;
    const int choice = msgwin::listWindow().highlighted;
    // Uses the click up; otherwise the next menu would take it as its own answer at once.
    s.clicked = 0;
    o.menuShown = 0;
    o.choice = choice;
    return choice;
}

int openOptions() {
    auto& o = screenState().options;
    o.text = gbk("环境设定变更\n\n请选择变更项目");
    core::setMode(core::Options);
    core::gameGlobals().savedMode = core::Options;
    return optionsMenu(o.text, mainMenu().items(), 0);
}

void optionsStep() {
    auto& o = screenState().options;
    switch (o.state) {
        case MainMenu:
            mainMenuStep(o);
            break;
        case MusicMenu:
            musicMenuStep(o);
            break;
        case SoundMenu:
            soundMenuStep(o);
            break;
        case DisplayMenu:
            displayMenuStep(o);
            break;
        default:
            break;
    }
    // A choice lasts for one step. If it stayed, choosing row 1 in the main menu would open the
    // sound menu, and the next step would read the same 1 as "音效ＯＦＦ" and switch the sound off.
    o.choice = -1;
}

}  // namespace shell
