// Fuzzes the explorer's result as vmtool graph reads it: arbitrary bytes as the JSON text,
// read to a verdict, and a result it takes drawn on an empty map.
#include <cstdint>
#include <string>
#include <string_view>

#include "graph_story.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vmtool::StoryExplored explored;
    std::string problem;
    const bool read =
        vmtool::parseExplored({reinterpret_cast<const char*>(data), size}, explored, problem);
    // A refusal always says why and leaves nothing behind; a result taken says nothing.
    if (read != problem.empty()) __builtin_trap();
    if (!read && (!explored.reached.empty() || !explored.taken.empty())) __builtin_trap();
    if (read) {
        vmtool::StoryMap map;
        map.scenes["SM000"];
        if (vmtool::storyDot(map, &explored).find("digraph story {") != 0) __builtin_trap();
    }
    return 0;
}
