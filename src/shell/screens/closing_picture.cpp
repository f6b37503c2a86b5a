// The closing picture: one of the eleven closing characters, chosen at random, on the
// bad-ending wall, with the closing line in the message window.
#include "shell/screens/closing_picture.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/random.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "msgwin/message_window.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace shell {

namespace {
constexpr int kFramesSkipped = 128;
constexpr int kClosingMusic = 103;
}  // namespace

void closingpicture() {
    const int r = core::gameRandom() % graphics::kClosingLineCount;
    char name[16];
    std::snprintf(name, sizeof name, "CH_M%03d.GNA", r);
    for (int i = 0; i < kFramesSkipped; ++i) core::endOfFrameStep();
    sound::bgm(-1);
    graphics::kabe2();
    graphics::setcglayer(1);
    graphics::layerState().bgName.clear();
    graphics::setbglayer(0);
    graphics::setdatelayer(0);
    const int index = graphics::findCgKey(name);
    if (index < 0) platform::trace("cgno:搜寻不到文件");
    graphics::cg(index, 0);
    graphics::fadein(45);
    platform::invalidate();
    sound::bgm(kClosingMusic);
    const auto line = platform::utf8ToGbk(graphics::closingLine(r));
    msgwin::msgclear();
    msgwin::msgstart(line ? line->c_str() : "");
    core::setMode(core::Idle);
}

}  // namespace shell
