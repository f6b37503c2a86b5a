// The screens' shared state: one record with one instance for the attract loop, the
// questions, the options, the endings and the test screens.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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

}  // namespace shell
