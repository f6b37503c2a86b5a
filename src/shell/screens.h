// The game's own screens around the day loop: the attract loop, the title menu, the new-game
// questions, the options, the ending credits and finale, and the hidden test screens. Each
// is a mode step of the frame tick or an action of the confirm table; their state is one
// record with one instance.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace shell {

struct CreditsState {
    int32_t started = 0;
    int32_t entry = 0;
    int32_t letter = 0;
    uint32_t deadline = 0;
    int32_t armed = 0;
};

struct FinaleState {
    int32_t step = 0;  // 0 to 5
    int32_t entry = 0;
    uint32_t deadline = 0;
    int32_t armed = 0;
};

struct OptionsState {
    std::string text;   // GBK, shown above the current menu
    int32_t state = 0;  // 0 main menu, 1 music, 2 sound, 3 display
    int32_t menuShown = 0;
    int32_t choice = -1;
    int32_t cursor = 0;
};

struct QuestionsState {
    int32_t quizClicks = 0;
    int32_t questionsAnswered = 0;
    std::array<int32_t, 3> recent{-1, -1, -1};  // keys c * 15 + q, by the answers counted
    int32_t character = 0, question = 0;
};

// One test screen's list: shown flag and the row its list opens on.
struct TestList {
    int32_t shown = 0;
    int32_t cursor = 0;
};

struct PictureTest {
    TestList list;
    int32_t index = 0;
    int32_t lastShown = -1;
    int32_t background = 1;  // character test: the wall shown at full brightness
};

struct TestModeState {
    bool entered = false;  // the test menu has played its jingle
    bool voiceGroupEntered = false;
    TestList menu, music, sound;
    TestList groupList, playerList;  // their cursor is voiceCursor, shared by the two
    int32_t voiceCursor = 0;
    int32_t voiceGroup = 0, voiceNumber = 1;
    PictureTest chara, event;
};

struct ScreenState {
    int32_t openingIndex = 0;
    std::array<CreditsState, 2> credits;  // modes 12 and 13
    FinaleState finale;
    OptionsState options;
    QuestionsState questions;
    TestModeState test;
};

ScreenState& screenState();
void resetScreens();

// ---- attract loop and title ----
void logoStep();
void openingStep();
void titleCardStep();
void titleMenuStep();
void titleChoice();

// ---- new-game questions ----
void questionStep();
// The confirm of mode 5: the next question or answer, and after the sixth the day.
void questionConfirm();
// Hands the finished questions over to the day loop.
void startNewGame();

// ---- endings ----
void creditsStep(int ending);        // mode 12, ends on the end picture
void creditsFinaleStep(int ending);  // mode 13, leads to the finale
void finaleStep(int ending);

// ---- options ----
int openOptions();
void optionsStep();
// Shows the menu if it is not shown yet; the choice once a confirm came, else -1.
int optionsMenu(const std::string& gbkText, std::span<const std::string_view> items, int cursor);

// ---- test mode ----
void testMenuStep();
void musicTestStep();
void voiceGroupTestStep();
void voicePlayerStep();
void soundTestStep();
void charaTestStep();
void eventTestStep();

}  // namespace shell
