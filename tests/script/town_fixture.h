// A scratch town for the scene loaders and the day loop: packs of assembled scenes and day
// schedules written into a SYSTEM folder that is the current folder while a test runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "script_fixture.h"

namespace script_test {

// A scene: its member base name ("SC014C", "SBG_B01A") and its script source. The message
// member holds the text "BASE.MSG", so a test can tell which pair was loaded.
struct SceneSource {
    std::string base;
    std::string source;
};

// A slot of a schedule: place, hour and the slot word.
struct Slot {
    int place, hour;
    int word;
};

class TownTest : public ScriptTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes SYSTEM\<pack> with the scenes (script and message member of each).
    void writeScenes(const std::string& pack, const std::vector<SceneSource>& scenes);
    // Writes SYSTEM\SCHEDULE.DAT with one 50-place schedule per day; every slot not named
    // holds 0xFFFF (the place's default script). Extra members may be added raw.
    struct Day {
        int day;
        std::vector<Slot> slots;
    };
    void writeSchedules(const std::vector<Day>& days);
    void writeRawPack(const std::string& pack, const std::vector<std::pair<std::string, std::vector<uint8_t>>>& members);

    // The loaded message member's text ("SC014C.MSG"), as the fixture wrote it.
    std::string loadedMessageName() const;
    // The trace lines that name a member looked up, in order ("SM000.MSG", ...).
    std::vector<std::string> membersLookedUp() const;

    void setClock(int day, int hour, int minute);

    std::filesystem::path oldDir, dir;
};

// The GBK form of a UTF-8 text.
std::string gbk(const char* utf8);

}  // namespace script_test
