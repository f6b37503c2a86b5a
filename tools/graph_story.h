// The story's map as vmtool graph draws it: schedules, scene loads, menus, flags, endings.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"
#include "scenario_folder.h"

namespace vmtool {

// Where a piece of a scene's course leads: scenes it loads, endings it reaches.
struct StoryLeads {
    std::set<std::string> loads;          // scene base names; kPlaceDefault for number 255
    std::set<std::pair<int, int>> exits;  // (EXIT code, W47 set on the way or kUnsetEnding)
    std::set<int> menus;                  // menus (by block position) a MENU then shows
    bool operator==(const StoryLeads&) const = default;
};

inline constexpr const char* kPlaceDefault = "the place's default";
inline constexpr int kUnsetEnding = -1;  // no WORK 47 = n before the EXIT

struct StoryMenu {
    int position = 0;  // of its .menu block
    struct Item {
        std::string label;  // UTF-8
        StoryLeads leads;
    };
    std::vector<Item> items;
};

struct StoryScene {
    bool built = false;  // assembled; the rest is empty when not
    StoryLeads leads;    // from the start of the scene up to its first MENU
    std::vector<StoryMenu> menus;
    std::set<int> flagsSet, flagsTested, wordsSet, wordsTested;
};

// A run of hours of one day and place that the schedule gives to one scene.
struct StorySlot {
    int day = 0, place = 0, firstHour = 0, lastHour = 0;
    std::string scene;
    bool operator==(const StorySlot&) const = default;
};

struct StoryMap {
    std::map<std::string, StoryScene> scenes;  // by base name
    std::vector<StorySlot> slots;              // by day, place, hour
};

// The scene a schedule or LOADSC word names: variant A for a character's letter, the special
// scene otherwise, kPlaceDefault for number 255; empty for a letter with no pack.
std::string sceneOfWord(unsigned word);

// Reads every scene and schedule of the folder with the scenario readers; what cannot be read
// or assembled is a problem, and the map keeps the rest.
void readStoryMap(const ScenarioFolder& folder, StoryMap& map, Diagnostics& problems);

// What the explorer found on its paths, to mark on the map (docs/vmtool.md, "graph").
struct StoryExplored {
    std::set<std::string> reached;                        // scene base names
    std::set<std::pair<std::string, std::string>> taken;  // (from scene, to scene)
};

// Reads an explorer's JSON result: an object whose member "scenes_loaded" is an array of
// scene base names and "loads_taken" an array of ["FROM", "TO"] pairs; other members are
// skipped, and either may be missing. False with problem (naming the byte) when it is not so.
bool parseExplored(std::string_view json, StoryExplored& out, std::string& problem);

// The map in Graphviz's DOT language; explored, when given, sets apart the scenes never
// reached and marks the loads taken.
std::string storyDot(const StoryMap& map, const StoryExplored* explored);

}  // namespace vmtool
