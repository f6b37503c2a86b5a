// The scratch town: packs written with the pack writer, scripts with the assembler.
#include <algorithm>
#include <fstream>

#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "msgwin/menus.h"
#include "msgwin/scene_record.h"
#include "platform/host/gbk_text.h"
#include "resources/pack.h"
#include "resources/pack_writer.h"
#include "resources/schedule.h"
#include "script/day_loop.h"
#include "script/place_chooser.h"
#include "script/scene_loader.h"
#include "script/script_assembler.h"
#include "support/scratch_folder.h"
#include "town_fixture.h"

namespace script_test {

// A text that cannot be converted comes back empty instead of failing the test.
std::string gbk(const char* utf8) { return platform::utf8ToGbk(utf8).value_or(""); }

// The base fixture goes first, since it resets the core and opens the trace. The old folder is
// saved before the change so that TearDown can return to it, and the buffers are allocated before
// the game and loader state is reset.
void TownTest::SetUp() {
    ScriptTest::SetUp();
    oldDir = std::filesystem::current_path();
    dir = testing_support::makeScratchFolder("vm_town");
    std::filesystem::create_directories(dir / "SYSTEM");
    std::filesystem::current_path(dir);
    resources::allocatePackBuffer();
    resources::resetPackState();
    core::allocateSceneBuffers();
    core::newGameReset();
    msgwin::sceneclear();
    msgwin::resetMenus();
    script::resetSceneLoader();
    script::resetDayLoop();
    script::resetPlaceChooser();
}

// Leaves the scratch folder before deleting it, as some platforms refuse to remove the current
// folder.
void TownTest::TearDown() {
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(dir);
    ScriptTest::TearDown();
}

void TownTest::writeRawPack(
    const std::string& pack,
    const std::vector<std::pair<std::string, std::vector<uint8_t>>>& members) {
    std::vector<resources::PackInput> inputs;
    for (const auto& [name, data] : members) inputs.push_back({name, data});
    std::vector<uint8_t> bytes;
    std::string problem;
    ASSERT_TRUE(resources::buildPack(inputs, bytes, problem)) << problem;
    std::ofstream(dir / "SYSTEM" / pack, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TownTest::writeScenes(const std::string& pack, const std::vector<SceneSource>& scenes) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> members;
    for (const auto& scene : scenes) {
        const script::Assembly a = script::assembleScript(scene.source);
        for (const auto& e : a.errors)
            ADD_FAILURE() << scene.base << " line " << e.line << ": " << e.message;
        const std::string messageName = scene.base + ".MSG";
        members.push_back({scene.base + ".SCR", a.bytes});
        members.push_back({messageName, {messageName.begin(), messageName.end()}});
    }
    writeRawPack(pack, members);
}

void TownTest::writeSchedules(const std::vector<Day>& days) {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> members;
    for (const auto& day : days) {
        std::vector<uint8_t> schedule(resources::kSchedulePlaces * resources::kScheduleRowSize,
                                      0xFF);
        for (const auto& slot : day.slots) {
            const size_t at =
                slot.place * resources::kScheduleRowSize + resources::hourSlot(slot.hour) * 2;
            schedule[at] = uint8_t(slot.word & 0xFF);
            schedule[at + 1] = uint8_t((slot.word >> 8) & 0xFF);
        }
        char name[16];
        std::snprintf(name, sizeof name, "DAY%02d.SCH", day.day);
        members.push_back({name, schedule});
    }
    writeRawPack("SCHEDULE.DAT", members);
}

// This is a name only for members made by writeScenes; for raw members it is their plain content.
std::string TownTest::loadedMessageName() const {
    const auto m = core::loadedMessages();
    return {m.begin(), m.end()};
}

std::vector<std::string> TownTest::membersLookedUp() const {
    std::vector<std::string> members;
    const std::string prefix = "unpressfile(";
    for (const auto& line : traceLines())
        if (line.rfind(prefix, 0) == 0)
            members.push_back(line.substr(prefix.size(), line.find(')') - prefix.size()));
    return members;
}

void TownTest::setClock(int day, int hour, int minute) {
    core::setWork(core::kWorkDay, day);
    core::setWork(core::kWorkHour, hour);
    core::setWork(core::kWorkMinute, minute);
}

}  // namespace script_test
