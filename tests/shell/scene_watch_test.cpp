// The watched lone scene started from a slot or a start point: each restart goes back to the
// flags and words of the first start; without one, a restart is a new game's as before.
#include "shell/run/scene_watch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "platform/headless/headless.h"
#include "script/scene_run.h"
#include "support/scratch_folder.h"

namespace {

class SceneWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::selectBackend(true);
        platform::headless::reset();
        core::resetGame();
        core::allocateSceneBuffers();
        folder = testing_support::makeScratchFolder("vm_scene_watch");
        scene = folder + "/scene.vms";
        write("        EXIT 0\n");
        ASSERT_EQ(script::loadSceneFiles(scene, ""), "");
    }
    void TearDown() override {
        core::resetGame();
        std::filesystem::remove_all(folder);
    }
    void write(const std::string& text) const { std::ofstream(scene) << text; }
    // A saved edit seen on the next look at the files.
    void saveAnEdit(const std::string& text) const {
        write(text);
        std::filesystem::last_write_time(
            scene, std::filesystem::last_write_time(scene) + std::chrono::seconds(2));
        platform::headless::advanceClock(1000);
        shell::sceneWatchStep();
    }
    std::string folder, scene;
};

TEST_F(SceneWatchTest, ARestartGoesBackToTheFirstStartsWordsWhenAStartPointWasGiven) {
    core::setWork(12, 3);  // as the slot or the start point left it
    core::setFlag(300, 1);
    shell::startSceneWatch(true);
    shell::sceneWatchStep();  // the first frame takes the start
    core::setWork(12, 9);
    core::setWork(1, 6);
    saveAnEdit("        EXIT 1\n");
    EXPECT_EQ(core::getWork(12), 3);
    EXPECT_EQ(core::getWork(1), 0);
    EXPECT_EQ(core::getFlag(300), 1);
}

TEST_F(SceneWatchTest, WithoutAStartPointARestartIsANewGamesAsBefore) {
    core::setWork(12, 3);
    shell::startSceneWatch();
    shell::sceneWatchStep();
    saveAnEdit("        EXIT 1\n");
    EXPECT_EQ(core::getWork(12), 0);
    EXPECT_EQ(core::getWork(core::kWorkDay), 5);
}

}  // namespace
