// The line map beside an assembled scene, and script errors naming the source line.
#include "script/line_map.h"

#include <gtest/gtest.h>

#include "script/scene_run.h"

namespace {

// Checks the text map that ties byte positions of an assembled script to source lines, from
// writing and parsing it to its use in error messages. A statement covers the bytes from its own
// position up to the next one's. The last test works on the shared scene run and resets it before
// and after, so no file name or map carries over.
TEST(LineMap, ItReadsBackWhatIsWrittenAndFindsTheStatementOfAByte) {
    const script::Assembly assembly = script::assembleScript("WORK 3 = 1\n\nJMP end\nend: EXIT 0\n");
    ASSERT_TRUE(assembly.errors.empty());
    std::string problem;
    const auto map = script::parseLineMap(script::formatLineMap("a.vms", assembly.statements), problem);
    ASSERT_TRUE(map) << problem;
    EXPECT_EQ(map->source, "a.vms");
    // WORK takes bytes 0-6, JMP 7-9, EXIT from 10.
    const std::pair<int, int> byteLines[] = {{0, 1}, {6, 1}, {7, 3}, {9, 3}, {10, 4}, {12, 4}};
    for (auto [pos, line] : byteLines) EXPECT_EQ(map->lineAt(pos), line) << "byte " << pos;
    EXPECT_EQ(script::LineMap{}.lineAt(0), 0);
}

TEST(LineMap, AMalformedMapIsRefusedNamingItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "the map is empty"},
        {"0 1\n", "line 1: expected 'source NAME'"},
        {"source \n", "line 1: expected 'source NAME'"},
        {"source a.vms\n0 1\n7\n", "line 3: expected 'POSITION LINE'"},
        {"source a.vms\n0 1 2\n", "line 2: expected 'POSITION LINE'"},
        {"source a.vms\n-1 1\n", "line 2: expected 'POSITION LINE'"},
        {"source a.vms\n7 1\n3 2\n", "line 3: positions must not go back"},
    };
    for (auto [text, expected] : cases) {
        std::string problem;
        EXPECT_FALSE(script::parseLineMap(text, problem)) << text;
        EXPECT_EQ(problem, expected) << text;
    }
}

TEST(LineMap, AScriptErrorNamesTheSourceLineWhenTheMapKnowsIt) {
    script::resetSceneRun();
    EXPECT_EQ(script::sceneErrorText(7, "script error"), "script: byte 7: script error");
    script::sceneRun().scriptFile = "b.scr";
    EXPECT_EQ(script::sceneErrorText(7, "script error"), "b.scr: byte 7: script error");
    script::sceneRun().lines = script::LineMap{"b.vms", {{0, 2, true}, {7, 5, true}}};
    EXPECT_EQ(script::sceneErrorText(8, "script error"), "b.vms:5: script error (byte 8 of b.scr)");
    // With the script file named like the map's source, the message drops the "of FILE" part.
    script::sceneRun().scriptFile = "b.vms";
    EXPECT_EQ(script::sceneErrorText(0, "script error"), "b.vms:2: script error (byte 0)");
    script::resetSceneRun();
}

}  // namespace
