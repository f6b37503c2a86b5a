// The step after a load: what the game that ran leaves behind goes, what the loaded game and
// the player own stays.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "graphics/layers.h"
#include "save/save_screens.h"
#include "script/day_loop.h"
#include "script/interpreter.h"
#include "script/places.h"
#include "script/scene_run.h"
#include "sound/sound.h"

namespace {

// A game in the middle of a scene at place 12 on day 6, place 30 opened by the map, a
// character on screen and the map's tune playing; the loaded words say 09:00 at place 15.
void midScene(bool lone) {
    core::resetGame();
    script::resetPlaceTable();
    script::sceneRun().active = lone;
    auto& interp = script::interpreter();
    interp.running = true;
    interp.pc = 40;
    core::gameGlobals().menuPending = true;
    auto& day = script::dayLoop();
    day.secondPhase = true;
    day.dayAtCycleStart = 6;
    day.previousPlace = 12;
    script::placeTable().selectable[30] = 1;
    graphics::setcglayer(1);
    sound::bgm(3);
    core::setWork(core::kWorkDay, 5);
    core::setWork(core::kWorkPlace, 15);
    core::setFlag(7, 1);
}

TEST(AfterLoad, TheSceneThatRanEndsAndTheDayLoopStartsAfresh) {
    midScene(false);
    save::afterLoad();
    EXPECT_FALSE(script::interpreter().running);
    EXPECT_EQ(script::interpreter().pc, 0);
    EXPECT_FALSE(core::gameGlobals().menuPending);
    const auto& day = script::dayLoop();
    EXPECT_FALSE(day.secondPhase);
    EXPECT_EQ(day.dayAtCycleStart, 0);
    EXPECT_EQ(day.previousPlace, 0);
    EXPECT_EQ(script::placeSelectable(30), 0) << "flag 300 opens it again, not the game that ran";
    EXPECT_FALSE(graphics::layerState().cgLayerOn);
    EXPECT_FALSE(sound::soundState().playing);
    EXPECT_EQ(sound::soundState().currentFile, 0) << "the loaded game's tune is opened afresh";
    // The loaded game itself is left as it was read.
    EXPECT_EQ(core::getWork(core::kWorkDay), 5);
    EXPECT_EQ(core::getWork(core::kWorkPlace), 15);
    EXPECT_EQ(core::getFlag(7), 1);
}

TEST(AfterLoad, ALoneSceneGoesOnWithTheLoadedGame) {
    midScene(true);
    save::afterLoad();
    EXPECT_TRUE(script::interpreter().running);
    EXPECT_EQ(script::interpreter().pc, 40);
    EXPECT_TRUE(graphics::layerState().cgLayerOn);
    EXPECT_FALSE(script::dayLoop().secondPhase);
    EXPECT_EQ(script::placeSelectable(30), 0);
}

}  // namespace
