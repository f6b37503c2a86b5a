// The main window's menu, title and About text, as the game's resource file held them.
#include "shell/window/window_resources.h"

#include "core/window_commands.h"
#include "shell/comforts/comforts.h"

namespace shell {
namespace {

// The window's title bar as the original wrote it, without the caption's blanks.
constexpr const char* kWindowTitle = "LumenbrookvaleWindows 9x";
// The adjacent literals join into one string, so the line breaks are just the written \n marks: a
// heading, an empty line, then four lines of text with no break after the last.
constexpr const char* kAboutText =
    "Lumenbrookvale  for Windows 9x\n"
    "\n"
    "Velmoranth：在 Linux 上运行本游戏的引擎。\n"
    "剧本、图像、音乐与语音均读取自安装媒体。\n"
    "存档保存在安装文件夹的 SaveData 文件夹中。\n"
    "祝你在小镇里度过一段愉快的时光。";

}  // namespace

// Builds the whole set anew on each call, with starting check marks that do not depend on the
// stored settings.
platform::WindowResources windowResources() {
    using namespace comforts;
    // The values fill the structure by position: title, caption, About text, then the menus. An
    // item is its label, its command and whether it starts checked. The letter after & is the
    // item's access key and is used once within each menu, so a new item needs a free letter. The
    // voice switch starts unchecked, as it is off until chosen, unlike the other comfort switches.
    return {kWindowTitle,
            kTitleCaption,
            kAboutText,
            {{"系统(&F)", {{"结束游戏(&X)", core::kCmdExit, false}}},
             {"设定(&O)",
              {{"切换全屏显示方式(&G)", core::kCmdFullScreen, false},
               {"音乐(&M)", core::kCmdMusic, true},
               {"音效(&S)...", core::kCmdSound, true},
               {"F12 截图(&P)", kCmdScreenshotSwitch, true},
               {"空格键与滚轮(&W)", kCmdKeysSwitch, true},
               {"文字回顾(&B)", kCmdBacklogSwitch, true},
               {"Ctrl 跳过已读(&C)", kCmdSkipSwitch, true},
               {"A 键自动前进(&U)", kCmdAutoSwitch, true},
               {"H 键隐藏窗口(&I)", kCmdHideSwitch, true},
               {"跳过已读文字(&K)", kCmdSkipRun, false},
               {"自动前进(&Y)", kCmdAutoRun, false},
               {"结局画面点击回到标题(&T)", kCmdEndReturnSwitch, true},
               {"滚轮与 PageUp 回退(&R)", kCmdRollbackSwitch, true},
               {"L 键文字回顾(&L)", kCmdBacklogOpen, false},
               {"V 键朗读文字(&V)", kCmdVoiceSwitch, false},
               {"游戏手柄(&J)", kCmdControllerSwitch, true},
               {"触摸屏手势(&N)", kCmdTouchSwitch, true},
               {"F5 快速存档与 F9 快速读档(&Q)", kCmdQuickSaveSwitch, true},
               {"快速存档(&A)", kCmdQuickSave, false},
               {"快速读档(&D)", kCmdQuickLoad, false}}},
             {"帮助[&H]",
              {{"在线帮助(&H)...", core::kCmdHelp, false},
               {"关于本游戏(&A)...", core::kCmdAbout, false}}}}};
}

}  // namespace shell
