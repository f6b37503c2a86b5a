// The closing picture: the frames it lets pass, the character it picks, the layers and the
// mode it leaves.
#include "shell/screens/closing_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/random.h"
#include "core/scenario_state.h"
#include "graphics/display_commands.h"
#include "graphics/effect_frames.h"
#include "graphics/effects.h"
#include "graphics/effects_state.h"
#include "graphics/graphics_support.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "msgwin/message_window.h"
#include "platform/host/gbk_text.h"
#include "platform/headless/headless.h"
#include "sound/sound.h"

namespace {

using namespace graphics_test;

// Neither value lies in the characters' range 0x0400 to 0x040A, so a single pixel tells wall,
// character and untouched screen apart.
constexpr uint16_t kBadEndWall = 0x0E0E, kStart = 0x7777;

// Each character has a colour of its own, so the pixel read at the end also proves which one was
// drawn: r = 3 gives 0x0403.
uint16_t closingColour(int r) { return static_cast<uint16_t>(0x0400 + r); }

TEST(ClosingPictureTest, ShowsARandomClosingCharacterOnTheBadEndWall) {
    SourceFolder folder;
    core::scenario() = core::ScenarioState{};
    core::resetGameGlobals();
    sound::resetSound();
    msgwin::resetMessageWindow();
    msgwin::msginit();
    folder.write("SYSTEM/BADENDX2.BMP", solid16(640, 240, kBadEndWall));
    // The pick may be any r from 0 to 10, so all eleven pictures must exist.
    for (int r = 0; r < 11; ++r) {
        char name[32];
        std::snprintf(name, sizeof name, "SYSTEM/CH_M%03dX.BMP", r);
        folder.write(name, solid16(64, 64, closingColour(r)));
    }
    startLayers();
    // The background layer, the date layer and the background name are set beforehand, so that
    // finding them cleared afterwards means something.
    graphics::setbglayer(1);
    graphics::setdatelayer(1);
    graphics::setbgname("BG_A00As.BMP");
    graphics::fadeout(60, 0);
    fillScreen(kStart);
    // The set-up's own trace lines are taken away here, so the milestones below come from the
    // closing picture alone.
    takeTrace();

    // The same generator, run ahead: the draw that picks, and the 128 frames that pass.
    core::resetGameRandom();
    const int r = core::gameRandom() % 11;
    for (int i = 0; i < 128; ++i) core::gameRandom();
    const uint32_t stateAfter = core::gameRandomState();
    // The generator goes back to its starting point after the rehearsal. Without this the picture
    // would draw a different r from the one predicted.
    core::resetGameRandom();
    core::gameGlobals().frameCounter = 1000;
    core::setMode(core::ClosingPicture);
    const size_t invalidated = platform::headless::invalidations().size();

    watchFrames({{70, 10}});
    shell::closingpicture();

    EXPECT_EQ(core::gameGlobals().frameCounter, 1128);
    // The state matches only if exactly 129 numbers were drawn, one for the pick and one for each
    // of the 128 frames. An extra draw or a frame more or less shows up here.
    EXPECT_EQ(core::gameRandomState(), stateAfter);
    // The stored number is the pick shifted by 92, so it runs from 92 to 102.
    EXPECT_EQ(core::getWork(core::kWorkLastCharacter), 92 + r);
    char cgName[16];
    std::snprintf(cgName, sizeof cgName, "CH_M%03dX.BMP", r);
    EXPECT_EQ(graphics::layerState().cgName.view(), cgName);
    EXPECT_TRUE(graphics::layerState().bgName.empty());
    EXPECT_EQ(graphics::layerState().cgLayerOn, 1);
    EXPECT_EQ(graphics::layerState().bgLayerOn, 0);
    EXPECT_EQ(graphics::layerState().dateLayerOn, 0);
    EXPECT_FALSE(graphics::layerState().fullPicture);
    EXPECT_EQ(core::getMode(), core::Idle);
    EXPECT_EQ(graphics::effectsState().fadeState, 0);
    // Faded in from black over the wall and the character.
    EXPECT_EQ(effectFrames().frames.size(), 4u);
    EXPECT_EQ(effectFrames().frames.back()[0], closingColour(r));
    // The bottom left corner lies outside the character, so the wall must show there.
    EXPECT_EQ(pixel(0, 479), kBadEndWall);
    EXPECT_GT(platform::headless::invalidations().size(), invalidated);
    // The character's closing line waits in the message window.
    const auto& window = msgwin::messageWindow();
    EXPECT_TRUE(window.visible);
    // The window holds its text as GBK bytes, so the expected line is converted before comparing.
    EXPECT_EQ(std::string(window.layout.data()), platform::utf8ToGbk(graphics::closingLine(r)));

    const auto lines = takeTrace();
    std::vector<std::string> milestones;
    // Other trace lines are passed over, so only the order and number of these five count: the
    // music stops first, and the new piece starts after the fade-in.
    for (const auto& line : lines)
        if (line == "bgm(-1)" || line == "kabe2()" || line == "cg()" || line == "fadein(45)" ||
            line == "bgm(103)")
            milestones.push_back(line);
    EXPECT_EQ(milestones,
              (std::vector<std::string>{"bgm(-1)", "kabe2()", "cg()", "fadein(45)", "bgm(103)"}));
}

}  // namespace
