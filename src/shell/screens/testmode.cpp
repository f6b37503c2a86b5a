// The hidden test mode's menu and its sound screens: music rows, voice groups with their
// player, and sound effects.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/game_state.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "shell/screens/gbk_items.h"
#include "shell/screens/screen_state.h"
#include "shell/screens/test_lists.h"
#include "shell/screens/testmode.h"
#include "sound/sound.h"
#include "sound/sound_tables.h"

namespace shell {

namespace {

// Drives the test menu and its music, voice and effect screens, one step function per mode. Each
// opens its list when its shown flag is 0, then takes a confirm or, outside the menu, a cancel,
// and leaves by setMode. Clearing shown makes the list open again on the next visit. Highlighted
// indices count from 0 and cursor rows from 1. The voice group list and the voice player share
// voiceCursor, so each sets it for the other before switching.
constexpr int kTestJingle = 102;
constexpr int kMusicTestRows = 20;  // rows 1 to 20, then the stop row
constexpr int kVoiceGroups = 12;
constexpr int kEffects = 26;
constexpr int kFirstVoice = 1, kLastVoice = 999;

// In the order of testMenu's rows, since the highlighted index picks the mode directly.
constexpr int kTestScreens[] = {core::MusicTest, core::VoiceGroupTest, core::SoundTest,
                                core::CharaTest, core::EventTest};

const GbkItems& testMenu() {
    static const GbkItems items{"音乐测试", "语音测试", "音效测试", "人物CG", "项目CG"};
    return items;
}

// The display names of music rows 1 to 20, then the stop row.
const GbkItems& musicMenu() {
    // Row 0 of kMusicRows is left out, so index 0 names music row 1 and the stop row lands at
    // index 20.
    static const GbkItems items = [] {
        std::vector<std::string_view> names;
        for (int row = 1; row <= kMusicTestRows; ++row)
            names.push_back(sound::kMusicRows[row].name);
        names.push_back("ＢＧＭ停止");
        return GbkItems(names);
    }();
    return items;
}

// The row index is passed on as the voice group, so the order of the names must match the groups,
// 0 to 11.
const GbkItems& voiceGroupMenu() {
    static const GbkItems items{"新井", "中本", "志村", "谷",   "安田", "西川",
                                "横山", "高本", "加藤", "石桥", "犬塚", "樱井"};
    return items;
}

// Row order is effect order: index 0 plays effect 1 and index 25 plays effect 26.
const GbkItems& soundMenu() {
    static const GbkItems items{"引擎1",    "引擎2",    "引擎3",  "引擎4",  "引擎5",   "煞车",
                                "脚步声１", "脚步声２", "燃烧器", "风",     "浪潮",    "打耳光",
                                "穿孔",     "推力",     "钟",     "大时钟", "电话１",  "电话２",
                                "电话３",   "电话４",   "砒咯??", "铃",     "贝鲁桥1", "贝鲁桥2",
                                "贝鲁桥3",  "贝鲁桥4"};
    return items;
}

// The voice player's rows: the label, -10, -1, the label, +1, +10, the label.
void openVoicePlayer(const TestModeState& t) {
    char label[16];
    std::snprintf(label, sizeof label, "Voice:%03d", t.voiceNumber);
    const std::string_view rows[] = {label, "-10", "-1", label, "+1", "+10", label};
    openTestList(rows, t.voiceCursor);
}

}  // namespace

void testMenuStep() {
    auto& t = screenState().test;
    if (!t.menu.shown) {
        t.menu.shown = 1;
        // musicTestStep returns to savedMode on a cancel, so this is what brings it back here.
        core::gameGlobals().savedMode = core::TestMenu;
        // The jingle and fades run on the first visit only; later visits keep the cursor on the
        // row chosen last.
        if (!t.entered) {
            t.entered = true;
            sound::bgm(kTestJingle);
            graphics::fadeout(45, 15);
            graphics::kabe();
            graphics::setdatelayer(0);
            graphics::setbglayer(0);
            graphics::fadein(120);
            t.menu.cursor = 1;
        }
        openTestList(testMenu().items(), t.menu.cursor);
    }
    if (!takeClicked()) return;
    // Cleared before the index is checked, so even a confirm that selects no screen opens the menu
    // again.
    t.menu.shown = 0;
    const int index = highlightedIndex();
    t.menu.cursor = index + 1;
    if (index >= 0 && index < static_cast<int>(std::size(kTestScreens)))
        core::setMode(kTestScreens[index]);
}

void musicTestStep() {
    auto& t = screenState().test;
    if (!t.music.shown) {
        t.music.shown = 1;
        t.music.cursor = 1;
        msgwin::listclose();
        msgwin::listshow(0);
        graphics::layerState().wallDirty = 1;
        graphics::layerState().cgDirty = 1;
        graphics::kabe();
        graphics::drawcglayer();
        msgwin::listopen(musicMenu().items(), t.music.cursor);
        msgwin::listWindow().forceRedraw = true;
    }
    if (takeClicked()) {
        const int index = highlightedIndex();
        t.music.cursor = index + 1;
        // The stop row is index 20; indices 0 to 19 select music rows 1 to 20.
        if (index == kMusicTestRows) {
            sound::midistop();
        } else if (index >= 0 && index < kMusicTestRows) {
            // Leaves no row marked as current when midiselect runs, even if the chosen one is
            // already playing.
            sound::soundState().currentRow = -1;
            sound::midiselect(index + 1);
            sound::midiplay();
        }
    }
    if (takeCancelled()) {
        t.music.shown = 0;
        core::setMode(core::gameGlobals().savedMode);
    }
}

void voiceGroupTestStep() {
    auto& t = screenState().test;
    if (!t.groupList.shown) {
        t.groupList.shown = 1;
        if (!t.voiceGroupEntered) {
            t.voiceGroupEntered = true;
            t.voiceCursor = 1;
        }
        openTestList(voiceGroupMenu().items(), t.voiceCursor);
    }
    core::gameGlobals().savedMode = core::TestMenu;
    if (takeClicked()) {
        const int index = highlightedIndex();
        t.voiceCursor = index + 1;
        if (index >= 0 && index < kVoiceGroups) {
            // Each group starts at voice 1 with the cursor on row 4, the middle label, where a
            // confirm plays the voice.
            t.voiceNumber = kFirstVoice;
            t.voiceCursor = 4;
            t.voiceGroup = index;
            core::setMode(core::VoicePlayer);
        }
    }
    if (takeCancelled()) {
        // Both lists are marked closed, so a later visit opens them afresh; voiceGroupEntered
        // stays set, which keeps the cursor.
        t.groupList.shown = 0;
        t.playerList.shown = 0;
        core::setMode(core::TestMenu);
    }
}

void voicePlayerStep() {
    auto& t = screenState().test;
    if (!t.playerList.shown) {
        t.playerList.shown = 1;
        openVoicePlayer(t);
    }
    if (takeClicked()) {
        t.voiceCursor = highlightedIndex() + 1;
        switch (t.voiceCursor) {
            // Rows 1, 4 and 7 all show the label, and each plays the current voice.
            case 1:
            case 4:
            case 7:
                sound::SndPlayXa(t.voiceGroup, t.voiceNumber);
                break;
            case 2:
                t.voiceNumber -= 10;
                break;
            case 3:
                t.voiceNumber -= 1;
                break;
            case 5:
                t.voiceNumber += 1;
                break;
            case 6:
                t.voiceNumber += 10;
                break;
            default:
                break;
        }
        // Holds the number within 1 to 999 after a step: 1 - 10 = -9 becomes 1, and 995 + 10 =
        // 1005 becomes 999.
        t.voiceNumber = std::clamp(t.voiceNumber, kFirstVoice, kLastVoice);
        // The label holds the number as text, so the list is rebuilt to show the new one.
        openVoicePlayer(t);
    }
    if (takeCancelled()) {
        // Puts the shared cursor back on the group just played, so group 4 returns to row 5.
        t.voiceCursor = t.voiceGroup + 1;
        t.playerList.shown = 0;
        // The group list kept its shown flag while the player was open; without clearing it the
        // list would not be opened again.
        t.groupList.shown = 0;
        core::setMode(core::VoiceGroupTest);
    }
}

void soundTestStep() {
    auto& t = screenState().test;
    if (!t.sound.shown) {
        t.sound.shown = 1;
        t.sound.cursor = 1;
        msgwin::listclose();
        msgwin::listshow(0);
        msgwin::listopen(soundMenu().items(), t.sound.cursor);
    }
    if (takeClicked()) {
        const int index = highlightedIndex();
        t.sound.cursor = index + 1;
        if (index >= 0 && index < kEffects) sound::effect(index + 1);
    }
    if (takeCancelled()) {
        t.sound.shown = 0;
        core::setMode(core::TestMenu);
    }
}

}  // namespace shell
