// Compiling a scenario source folder, with the checks for what the game would otherwise meet
// only while playing.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scenario_folder.h"
#include "translation.h"
#include "script/script_assembler.h"
#include "voice_lines.h"

namespace vmtool {

struct CompiledScene {
    const char* pack = nullptr;
    std::vector<uint8_t> script;    // the .SCR member
    std::vector<uint8_t> messages;  // the .MSG member
};

struct CompiledScenario {
    std::map<std::string, CompiledScene> scenes;        // by member base name
    std::map<int, std::vector<uint8_t>> schedules;      // by day of the month
    std::map<std::string, VoiceLine> voices;            // by voice file: the line it speaks
};

// Assembles every script, builds every message block and schedule, and checks them: a
// schedule slot or LOADSC naming a scene that no source provides, a place left to a default
// script that no source provides (places 46 to 49 have none), MSG with a number its message
// text lacks, a member over its buffer, a text line wider than the message window, a menu
// item over 31 bytes, a character outside GBK, the opening scene SM000 missing, a malformed
// voice marker, one voice file given two different texts, and every check of a scene's own
// (scene_lint.h).
// With a translation, every text it translates is replaced in the sources before they are
// read.
void compileScenario(const ScenarioFolder& folder, CompiledScenario& out,
                     ScenarioProblems& problems, const Translation* translation = nullptr);
// SETDAY and WORK 33 = n naming a day that has no schedule among the scenario's.
void checkScheduledDays(const std::string& scriptFile, const script::Assembly& assembly,
                        const std::map<int, std::filesystem::path>& schedules, Diagnostics& out);
// The checks of a schedule's scenes, from the scenario folder the schedule lies in; a warning
// when it lies in none.
void checkScheduleScenes(const std::filesystem::path& schedule, Diagnostics& out);
// Reads a scenario source folder and compiles it, with every problem found on the way.
void checkScenarioFolder(const std::filesystem::path& root, CompiledScenario& out,
                         ScenarioProblems& problems, const Translation* translation = nullptr);

}  // namespace vmtool
