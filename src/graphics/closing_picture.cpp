// The closing picture: one of the eleven closing characters, chosen at random, on the
// bad-ending wall, with the closing line in the message window.
#include <cstdio>

#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "msgwin/message_window.h"
#include "platform/gbk_text.h"
#include "platform/platform.h"
#include "shell/frame_tick.h"
#include "shell/random.h"
#include "shell/shell_state.h"
#include "sound/sound.h"

namespace graphics {

namespace {
constexpr int kFramesSkipped = 128;
constexpr int kClosingMusic = 103;
}  // namespace

void closingpicture() {
    const int r = shell::gameRandom() % kClosingLineCount;
    char name[16];
    std::snprintf(name, sizeof name, "CH_M%03d.GNA", r);
    for (int i = 0; i < kFramesSkipped; ++i) shell::endOfFrameStep();
    sound::bgm(-1);
    kabe2();
    setcglayer(1);
    layerState().bgName.clear();
    setbglayer(0);
    setdatelayer(0);
    const int index = findCgKey(name);
    if (index < 0) platform::trace("cgno:搜寻不到文件");
    cg(index, 0);
    fadein(45);
    platform::invalidate();
    sound::bgm(kClosingMusic);
    const auto line = platform::utf8ToGbk(closingLine(r));
    msgwin::msgclear();
    msgwin::msgstart(line ? line->c_str() : "");
    shell::setMode(shell::Idle);
}

}  // namespace graphics
