// vmtool graph: the map of a small scenario of known shape, node for node and edge for edge,
// the explorer's marks on it, and the SVG that Graphviz draws from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "graph_story.h"
#include "scenario_folder.h"
#include "subcommand.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// Every cycle opens with SM000, which from day 7 loads the week's end SM001 (ending 4). Place
// 15 at 08:00-09:59 runs SH000: its menu either sets flag 5 and loads SH001, which ends the
// game with W47 = 3 when the flag is set, or goes back to the day. The event places run SL000.
// Character A's scene 3 has a variant for level 6 and above, and her scene 0 plays at level 0.
const std::map<std::string, std::string> kScenario = {
    {"scenes/SM000.vms", "        IFDAY >= 7 over\n        EXIT 0\nover:   LOADSC 0x0C01\n"},
    {"scenes/SM001.vms", "        WORK 47 = 4\n        EXIT -2\n"},
    {"scenes/SH000.vms",
     "        MSG 0\n        CMDENT ask\n        MENU\n"
     "ask:    .menu\n        .item 1 go   \"\xE8\xB5\xB0 a|b\"\n        .item 1 stay "
     "\"\xE7\x95\x99\"\n"
     "go:     FLAG 5 1\n        LOADSC 0x0701\nstay:   EXIT 0\n"},
    {"scenes/SH000.txt", "@@ 0\n\xE5\x8E\xBB\xE5\x93\xAA\xE9\x87\x8C\n"},
    {"scenes/SH001.vms",
     "        IFF 5 1 end\n        EXIT 0\nend:    WORK 47 = 3\n        EXIT -3\n"},
    {"scenes/SL000.vms", "        WORK 36 = 50\n        EXIT 0\n"},
    {"scenes/SA003A.vms", "        EXIT 0\n"},
    {"scenes/SA003C.vms", "        EXIT 0\n"},
    {"scenes/SA000A.vms", "        EXIT 0\n"},
    {"schedules/DAY05.txt", "15 8-9 H 0\n46 0-23 L 0\n47 0-23 L 0\n48 0-23 L 0\n49 0-23 L 0\n"},
};

// Each test gets its own scratch copy of kScenario and turns it into DOT text through the same
// three steps: read the folder, build the story map, print it. Tests add their own files beside
// the scenario in root_, and TearDown removes it all together.
class GraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = testing_support::makeScratchFolder("vm_graph");
        // The keys are relative paths with a folder in them, so the parent folder has to exist
        // before the stream opens; an ofstream creates a file but no folder. Binary mode keeps the
        // line ends and UTF-8 bytes exactly as written above.
        for (const auto& [path, text] : kScenario) {
            fs::create_directories((root_ / path).parent_path());
            std::ofstream(root_ / path, std::ios::binary) << text;
        }
        // These scenes show no messages, so an empty text file is enough for each. SH000 must stay
        // out of this list: its text comes from kScenario, and opening it here would truncate it.
        for (const char* scene : {"SM000", "SM001", "SH001", "SL000", "SA003A", "SA003C", "SA000A"})
            std::ofstream(root_ / "scenes" / (std::string(scene) + ".txt"));
    }
    void TearDown() override { fs::remove_all(root_); }

    // Gives the DOT text of the scenario on disk; explored may be null for a map without the
    // explorer's marks. Both readers add to the same problems list, so one check covers the folder
    // and the map.
    std::string dot(const vmtool::StoryExplored* explored) {
        vmtool::ScenarioFolder folder;
        vmtool::Diagnostics problems;
        vmtool::readScenarioFolder(root_, folder, problems);
        vmtool::StoryMap map;
        vmtool::readStoryMap(folder, map, problems);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list. The check is an EXPECT because gtest's ASSERT macros return without a
        // value and do not compile in a function that returns a string.
        EXPECT_TRUE(problems.empty()) << problems.front().file << ": " << problems.front().what;
        return vmtool::storyDot(map, explored);
    }

    fs::path root_;
};

// The statement lines of a DOT text: nodes by their id, edges as "FROM -> TO".
struct DotShape {
    // Being sets, these ignore the order of the statements, and a statement written twice counts
    // once.
    std::set<std::string> nodes, edges;
};
// Keeps the lines whose first character after the indent is a quote, which passes over the graph's
// header, its default attributes, the subgraph lines and the braces. This relies on storyDot
// writing one statement to a line with quoted ids.
DotShape shapeOf(const std::string& dot) {
    DotShape shape;
    std::istringstream lines(dot);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] != '"') continue;
        // Cuts off the attributes: "A" -> "B" [label="x"]; becomes "A" -> "B". Without attributes
        // find gives npos, and substr then takes the rest of the line with its semicolon, which is
        // why an edge has that removed below. A port such as :i0 stays part of the edge.
        const std::string statement = line.substr(start, line.find(" [") - start);
        if (statement.find(" -> ") != std::string::npos)
            shape.edges.insert(statement.back() == ';' ? statement.substr(0, statement.size() - 1)
                                                       : statement);
        else
            shape.nodes.insert(statement);
    }
    return shape;
}

TEST_F(GraphTest, TheMapHasExactlyTheScenarioNodesAndEdges) {
    const DotShape shape = shapeOf(dot(nullptr));
    // The menu is a node of its own, and an ending is named by its exit code together with the W47
    // set before it, so the same code with another W47 would be another node.
    const std::set<std::string> nodes = {
        "\"day 5 place 15\"",
        "\"day 5 place 46\"",
        "\"day 5 place 47\"",
        "\"day 5 place 48\"",
        "\"day 5 place 49\"",
        "\"SH000\"",
        "\"SH001\"",
        "\"SL000\"",
        "\"SM000\"",
        "\"SM001\"",
        "\"SH000#menu7\"",
        "\"EXIT -2, W47 = 4\"",
        "\"EXIT -3, W47 = 3\"",
        "\"back to the day\"",
        "\"SA003A\"",
        "\"SA003C\"",
        "\"SA000A\"",
        "\"every cycle\"",
    };
    // A LOADSC operand holds the scene's letter in its high byte, counted from A = 0, and its
    // number in the low one: 0x0701 is H, 01, so SH001, and 0x0C01 is M, 01, so SM001. An EXIT 0
    // gets an edge to "back to the day" from the menu's item here, but not from a scene that
    // simply ends with it, such as SL000 or SH001.
    const std::set<std::string> edges = {
        "\"day 5 place 15\" -> \"SH000\"",
        "\"day 5 place 46\" -> \"SL000\"",
        "\"day 5 place 47\" -> \"SL000\"",
        "\"day 5 place 48\" -> \"SL000\"",
        "\"day 5 place 49\" -> \"SL000\"",
        "\"SM000\" -> \"SM001\"",
        "\"SM001\" -> \"EXIT -2, W47 = 4\"",
        "\"SH000\" -> \"SH000#menu7\"",
        "\"SH000#menu7\":i0 -> \"SH001\"",
        "\"SH000#menu7\":i1 -> \"back to the day\"",
        "\"SH001\" -> \"EXIT -3, W47 = 3\"",
        "\"SH000\" -> \"SH001\"",    // flag 5, set in one and tested in the other
        "\"SA003A\" -> \"SA003C\"",  // the variants the level picks
        "\"SA003A\" -> \"SA000A\"",
        "\"every cycle\" -> \"SM000\"",
    };
    // Comparing whole sets also catches a node or edge too many, which a search for the expected
    // ones would miss.
    EXPECT_EQ(shape.nodes, nodes);
    EXPECT_EQ(shape.edges, edges);
}

TEST_F(GraphTest, LabelsSayHoursItemsAndFlags) {
    const std::string text = dot(nullptr);
    // The hours come from the schedule lines, padded to two digits: 8-9 becomes 08-09.
    EXPECT_NE(text.find("\"day 5 place 15\" -> \"SH000\" [label=\"08-09\"]"), std::string::npos);
    EXPECT_NE(text.find("\"day 5 place 46\" -> \"SL000\" [label=\"00-23\"]"), std::string::npos);
    // The menu's items in the shown order, 走 a|b then 留, the bar escaped for the record.
    EXPECT_NE(text.find("|<i0>\xE8\xB5\xB0 a\\|b|<i1>\xE7\x95\x99}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"SA003A\" -> \"SA003C\" [style=dashed, label=\"level 6+\"]"),
              std::string::npos);
    // The doubled backslash puts a backslash and an n into the DOT text, which Graphviz reads as a
    // line break in the label. FLAG 5 1 in SH000 gives "sets F 5", and IFF 5 1 in SH001 gives
    // "tests F 5".
    EXPECT_NE(text.find("\"SH000\" [shape=box, label=\"SH000\\nsets F 5\"]"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\"SH001\" [shape=box, label=\"SH001\\ntests F 5\\nsets W 47\"]"),
              std::string::npos);
    EXPECT_NE(text.find("\"SH000\" -> \"SH001\" [style=dotted, arrowhead=open, label=\"F5\"]"),
              std::string::npos);
}

TEST_F(GraphTest, TheExplorersResultSetsApartWhatWasNeverReachedAndMarksWhatWasTaken) {
    vmtool::StoryExplored explored;
    // SM001 is left out on purpose, so it is the scene looked for among the unreached ones below.
    explored.reached = {"SM000", "SH000", "SH001", "SL000"};
    explored.taken = {{"SH000", "SH001"}};
    const std::string text = dot(&explored);
    const size_t apart = text.find("subgraph cluster_unreached");
    ASSERT_NE(apart, std::string::npos);
    const size_t apartEnd = text.find("  }\n", apart);
    // The two leading spaces and the bracket pick out the node's own statement. In an edge that
    // ends at SM001 the name has a single space before it.
    const size_t sm001 = text.find("  \"SM001\" [");
    EXPECT_TRUE(sm001 > apart && sm001 < apartEnd) << text;
    EXPECT_NE(text.find("color=gray50", sm001), std::string::npos);
    // The reached scenes have to come after the closing brace of the cluster, so the order in
    // which storyDot writes its statements matters to this test.
    for (const char* reached : {"  \"SM000\" [", "  \"SH000\" [", "  \"SH001\" ["})
        EXPECT_GT(text.find(reached), apartEnd) << reached;
    // The load was recorded as a pair of scenes, SH000 and SH001, yet the edge starts at the
    // menu's item. The mark must reach the edge from the menu that belongs to the scene.
    EXPECT_NE(text.find("\"SH000#menu7\":i0 -> \"SH001\" [label=\"LOADSC\", penwidth=3"),
              std::string::npos);
    // The closing bracket right after the label shows that a load not in taken gets no further
    // attributes.
    EXPECT_NE(text.find("\"SM000\" -> \"SM001\" [label=\"LOADSC\"];"), std::string::npos);
}

// The skipped keys hold an escaped quote, an exponent, true, null and nested arrays, so the reader
// has to parse values it does not use to find the next key. The raw string hands the escapes to
// the parser as they stand.
TEST(GraphExploredTest, TheResultsScenesAndLoadsAreReadAndTheRestSkipped) {
    vmtool::StoryExplored explored;
    std::string problem;
    ASSERT_TRUE(vmtool::parseExplored(
        R"({"endings": [{"exit": -3, "w47": 2, "input": "a \"b\".txt"}], "states": 1.5e3,
            "ok": true, "none": null, "scenes_loaded": ["SM000", "S\u0048001", "\ud83d\ude00"],
            "loads_taken": [["SM000", "SH001"], [ "SH001" , "SM000" ]], "more": {"a": [[]]}})",
        explored, problem))
        << problem;
    EXPECT_EQ(explored.reached, (std::set<std::string>{"SM000", "SH001", "\xF0\x9F\x98\x80"}));
    EXPECT_EQ(explored.taken, (std::set<std::pair<std::string, std::string>>{{"SM000", "SH001"},
                                                                             {"SH001", "SM000"}}));
}

// Bytes are counted from 1. In {"a": 1} x the stray x is the tenth byte, and a text that breaks
// off after 23 bytes is reported at byte 24, one past its end.
TEST(GraphExploredTest, AMalformedResultIsRefusedWithTheByte) {
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {"", "byte 1: the result is not a JSON object"},
        {"[]", "byte 1: the result is not a JSON object"},
        {R"({"scenes_loaded": "SM000"})", "byte 19: an array expected"},
        {R"({"loads_taken": [["SM000"]]})", "byte 26: a load is [\"FROM\", \"TO\"]"},
        {R"({"scenes_loaded": ["SM0)", "byte 24: the text ends inside a string"},
        {R"({"a": "\ud800"})", "byte 14: a high surrogate without its low one"},
        {R"({"a": 1} x)", "byte 10: text after the result's object"},
        {R"({"a": -})", "byte 7: a value expected"},
        {"{\"a\": \"\x01\"}", "byte 9: a control character in a string"},
    };
    for (const auto& c : cases) {
        vmtool::StoryExplored explored;
        std::string problem;
        EXPECT_FALSE(vmtool::parseExplored(c.json, explored, problem)) << c.json;
        EXPECT_EQ(problem, c.problem) << c.json;
        // A refused result must leave nothing behind, even when names were read before the error,
        // as SM000 is in the load that lacks its second scene.
        EXPECT_TRUE(explored.reached.empty() && explored.taken.empty()) << c.json;
    }
    // The brackets are never closed, so this text is malformed in any case. Checking the message
    // shows that the depth limit, somewhere below 100, stopped the reader before the end of the
    // text did.
    std::string deep = "{\"a\": ";
    for (int i = 0; i < 100; ++i) deep += "[";
    vmtool::StoryExplored explored;
    std::string problem;
    EXPECT_FALSE(vmtool::parseExplored(deep, explored, problem));
    EXPECT_NE(problem.find("nested too deep"), std::string::npos) << problem;
}

TEST_F(GraphTest, TheCommandDrawsTheExplorersResultGiven) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // runGraph reads it. The contents equal the explored value built below, which lets the two
    // outputs be compared byte for byte.
    std::ofstream(root_ / "explored.json")
        << R"({"scenes_loaded": ["SM000", "SH000", "SH001", "SL000"],
              "loads_taken": [["SH000", "SH001"]]})";
    const fs::path out = root_ / "story.dot";
    ASSERT_EQ(vmtool::runGraph({root_.string(), "--explored", (root_ / "explored.json").string(),
                                "-o", out.string()}),
              0);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    vmtool::StoryExplored explored;
    explored.reached = {"SM000", "SH000", "SH001", "SL000"};
    explored.taken = {{"SH000", "SH001"}};
    // dot() reads root_ again, now with explored.json and story.dot in it, and still expects no
    // problems: files that are not the scenario's own must not disturb the reading.
    EXPECT_EQ(text.str(), dot(&explored));
    // A lone brace is a malformed result. The command has to fail before it creates its output, so
    // that no empty or partial map is left.
    std::ofstream(root_ / "bad.json") << "{";
    EXPECT_EQ(vmtool::runGraph({root_.string(), "--explored", (root_ / "bad.json").string(), "-o",
                                (root_ / "bad.dot").string()}),
              1);
    EXPECT_FALSE(fs::exists(root_ / "bad.dot"));
}

TEST_F(GraphTest, TheSvgIsDrawnByGraphviz) {
    const fs::path svg = root_ / "story.svg";
    ASSERT_EQ(vmtool::runGraph({root_.string(), "-o", svg.string()}), 0);
    std::ifstream in(svg);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<svg"), std::string::npos);
    // Each box carries its name as a text of the drawing (Graphviz writes a minus as &#45;).
    for (const char* scene : {">SM000<", ">SH001<", ">EXIT &#45;3, W47 = 3<", ">menu of SH000<"})
        EXPECT_NE(text.str().find(scene), std::string::npos) << scene;
    // A successful run may not leave this intermediate file beside the drawing.
    EXPECT_FALSE(fs::exists(root_ / "story.dot.tmp"));
}

// The scenario is the same valid one as in the other tests, so the refusal can only come from the
// output's extension.
TEST_F(GraphTest, AnOutputThatIsNeitherSvgNorDotIsRefused) {
    EXPECT_EQ(vmtool::runGraph({root_.string(), "-o", (root_ / "story.png").string()}), 1);
    EXPECT_FALSE(fs::exists(root_ / "story.png"));
}

}  // namespace
