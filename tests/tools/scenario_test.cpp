// vmtool scenario: the checks, each naming the file and line an author has to change, and
// the packs that build writes as the game's pack reader finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_io.h"
#include "prs_file.h"
#include "resources/msgblock.h"
#include "resources/pack.h"
#include "resources/schedule.h"
#include "scenario_checks.h"
#include "script/script_assembler.h"
#include "subcommand.h"
#include "support/environment_guard.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
// Relative path -> contents; nullopt removes the file from the base folder.
using Files = std::map<std::string, std::optional<std::string>>;

const std::string kEvents = "46 0-23 L 0\n47 0-23 L 0\n48 0-23 L 0\n49 0-23 L 0\n";

// The smallest folder without problems: the templates serve every place default, SM000 opens
// each cycle, and the event places 46 to 49 run SL000 all day.
Files baseFolder() {
    // A scene needs its text file even when it has no messages, which is why SM000.txt and
    // SL000.txt are here but empty.
    return {
        {"templates/day.vms", "MSG 0\nWORK 36 = 50\nEXIT 0\n"},
        {"templates/day.txt", "@@ 0\n\xE7\x99\xBD\xE5\xA4\xA9\n"},  // 白天
        {"templates/night.vms", "MSG 0\nWORK 36 = 50\nEXIT 0\n"},
        {"templates/night.txt", "@@ 0\n\xE5\xA4\x9C\xE6\x99\x9A\n"},  // 夜晚
        {"scenes/SM000.vms", "EXIT 0\n"},
        {"scenes/SM000.txt", ""},
        {"scenes/SL000.vms", "WORK 36 = 50\nEXIT 0\n"},
        {"scenes/SL000.txt", ""},
        {"schedules/DAY05.txt", kEvents},
    };
}

// n Chinese characters (两) in UTF-8.
std::string chinese(int n) {
    // Each character takes three bytes here but two bytes in GBK and two columns in the window. So
    // 16 of them fill exactly 32 columns, 17 are too wide, and 16 are also one byte over the 31
    // allowed for a menu item.
    std::string s;
    for (int i = 0; i < n; ++i) s += "\xE4\xB8\xA4";
    return s;
}

void writeFolder(const fs::path& root, const Files& files) {
    for (const auto& [path, text] : files) {
        // An entry without text stands for a file the test took away, so it must not be created,
        // not even empty: an empty file is still found and checked.
        if (!text) continue;
        // Paths may be several folders deep, as scenes/a/b/SH001.vms is; folders that exist
        // already are no error.
        fs::create_directories((root / path).parent_path());
        // Binary mode keeps the bytes and line ends just as the test wrote them.
        std::ofstream(root / path, std::ios::binary) << *text;
    }
}

// Works on its own copy of the base files. A change replaces the file of the same path or adds a
// new one; a nullopt stays in the map as a mark for writeFolder to leave the file out.
Files changed(Files files, const Files& changes) {
    for (const auto& [path, text] : changes) files[path] = text;
    return files;
}

// The problems of a folder as the author reads them, with paths relative to the folder.
std::vector<std::string> problemsOf(const Files& files) {
    const fs::path root = testing_support::makeScratchFolder("scenario");
    writeFolder(root, files);
    vmtool::ScenarioFolder folder;
    vmtool::ScenarioProblems problems;
    vmtool::CompiledScenario compiled;
    vmtool::readScenarioFolder(root, folder, problems);
    // Compiling follows even when reading has already found problems, and both add to the same
    // list. The compiled result is not looked at; only the problems count here.
    vmtool::compileScenario(folder, compiled, problems);
    std::vector<std::string> texts;
    for (const auto& p : problems) {
        std::string t = p.text();
        // Only a path at the very start is shortened. One further on in the text keeps the scratch
        // folder's name, which is why the case of one voice file for two texts expects nothing
        // after "at ".
        if (t.rfind(root.string() + "/", 0) == 0) t.erase(0, root.string().size() + 1);
        texts.push_back(t);
    }
    fs::remove_all(root);
    return texts;
}

// An empty list gives an empty string, so comparing with "" both tests for no problems and prints
// the whole list when there are some.
std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& t : texts) all += "\n  " + t;
    return all;
}

// The tests that change one thing in this folder rely on this one: what they find must come from
// their change.
TEST(ScenarioCheck, TheBaseFolderHasNoProblems) {
    EXPECT_EQ(joined(problemsOf(baseFolder())), "");
}

TEST(ScenarioCheck, EachProblemNamesFileAndLine) {
    const std::string seventeen = chinese(17);
    const std::string bigText = ".text \"" + std::string(7000, 'x') + "\"\n";
    const struct {
        const char* check;
        Files changes;
        std::string expected;  // the start of one problem's text
    } cases[] = {
        {"slot naming a character scene no source provides",
         {{"schedules/DAY05.txt", "12 10 A 3\n" + kEvents}},
         "schedules/DAY05.txt:1:1: error: place 12 at hour 10: scenario A 3: no scene source provides "
         "SA003A (the variant A every level falls back to); no scene source provides SA000A "
         "(what level 0 plays)"},
        {"slot naming a special scene no source provides",
         {{"schedules/DAY05.txt", kEvents + "12 10-11 J 3\n"}},
         "schedules/DAY05.txt:5:1: error: place 12 at hour 10: scenario J 3: no scene source provides "
         "SJ003 (the scene)"},
        {"slot naming a letter past M", {{"schedules/DAY05.txt", "12 10 N 1\n" + kEvents}},
         "schedules/DAY05.txt:1:1: error: place 12 at hour 10: letter 13 has no pack"},
        {"LOADSC naming a scene no source provides",
         {{"scenes/SM000.vms", "LOADSC 0x0803\n"}},
         "scenes/SM000.vms:1:1: error: LOADSC 2051: scenario I 3: no scene source provides SI003"},
        {"place default missing at an hour no line lists",
         {{"templates/night.vms", std::nullopt}, {"templates/night.txt", std::nullopt}},
         "schedules/DAY05.txt:4:1: error: place 0 at hour 0 (no line lists it) runs its night default "
         "script SBG_A00B, and no scene source or template provides it"},
        {"place default missing at an hour a line leaves to it",
         {{"templates/day.vms", std::nullopt},
          {"templates/day.txt", std::nullopt},
          {"schedules/DAY05.txt", "0 6 default\n" + kEvents}},
         "schedules/DAY05.txt:1:1: error: place 0 at hour 6 runs its day default script SBG_A00A"},
        {"event place left to a default script",
         {{"schedules/DAY05.txt", "46 0-23 L 0\n47 0-22 L 0\n48 0-23 L 0\n49 0-23 L 0\n"}},
         "schedules/DAY05.txt:4:1: error: place 47 at hour 23 (no line lists it) is left to a default "
         "script, and places 46 to 49 have none"},
        {"MSG with a number the message text lacks",
         {{"scenes/SM000.vms", "MSG 0\nMSG 2\nEXIT 0\n"}, {"scenes/SM000.txt", "@@ 0\na\n@@ 3\nb\n"}},
         "scenes/SM000.vms:2:1: error: MSG 2: SM000.txt has no message 2"},
        {"script over its buffer",
         {{"scenes/SM000.vms", "EXIT 0\n" + bigText + bigText + bigText + bigText + bigText}},
         "scenes/SM000.vms:6:1: error: the script is 35008 bytes, more than the 32768 of the script buffer"},
        {"message block over its buffer",
         {{"scenes/SM000.txt", "@@ 0\na\n@@ 1\n" + std::string(32760, 'x') + "\n"}},
         "scenes/SM000.txt:3:1: error: the block would be"},
        {"schedule over its buffer", {{"schedules/DAY05.txt", "places 171\n"}},
         "schedules/DAY05.txt:1:1: error: expected 'places N' with N from 1 to 170"},
        {"message text line wider than the window",
         {{"scenes/SM000.txt", "# notes\n@@ 0\n" + chinese(16) + "\n" + seventeen + "\n"}},
         "scenes/SM000.txt:4:1: warning: the text is wider than the message window's 32 columns"},
        {"inline text wider than the window",
         {{"scenes/SM000.vms", "MSG2 t\nEXIT 0\nt: .text \"" + chinese(3) + "\\n" + seventeen + "\"\n"}},
         "scenes/SM000.vms:3:1: warning: the text is wider than the message window's 32 columns"},
        {"menu item over 31 bytes",
         {{"scenes/SM000.vms",
           "CMDENT m\nMENU\nm: .menu\n.item 1 x \"" + chinese(16) + "\"\nx: EXIT 0\n"}},
         "scenes/SM000.vms:4:1: error: item text is 32 bytes in GBK (at most 31)"},
        {"message text character outside GBK",
         {{"scenes/SM000.txt", "@@ 0\nok\n\xF0\x9F\x98\x80\n"}},
         "scenes/SM000.txt:3:1: error: message 0: '\xF0\x9F\x98\x80' (U+1F600) has no GBK form"},
        {"script text character outside GBK",
         {{"scenes/SM000.vms", "MSG2 t\nEXIT 0\nt: .text \"\xF0\x9F\x98\x80\"\n"}},
         "scenes/SM000.vms:3:11: error: '\xF0\x9F\x98\x80' (U+1F600) in a text has no GBK form"},
        {"no schedule for the first day of a new game",
         {{"schedules/DAY05.txt", std::nullopt}, {"schedules/DAY06.txt", kEvents}},
         "schedules: error: has no DAY05.txt"},
        {"no opening scene", {{"scenes/SM000.vms", std::nullopt}, {"scenes/SM000.txt", std::nullopt}},
         "scenes: error: has no SM000, the opening scene"},
        {"a variant the game never loads", {{"scenes/SA003B.vms", ""}},
         "scenes/SA003B.vms: error: 'SA003B' is no member name"},
        {"number 255, the place default's", {{"scenes/sub/SM255.txt", ""}},
         "scenes/sub/SM255.txt: error: 'SM255' is no member name"},
        {"a place default name outside the tables", {{"scenes/SBG_A00C.vms", ""}},
         "scenes/SBG_A00C.vms: error: 'SBG_A00C' is no member name"},
        {"lower case", {{"scenes/sm001.vms", ""}}, "scenes/sm001.vms: error: 'sm001' is no member name"},
        {"half a scene", {{"scenes/SH001.vms", "EXIT 0\n"}},
         "scenes/SH001.vms: error: has no message text SH001.txt"},
        {"a file that is no template", {{"templates/dusk.vms", ""}},
         "templates/dusk.vms: error: is not a template"},
        {"a schedule name without two digits", {{"schedules/DAY5.txt", ""}},
         "schedules/DAY5.txt: error: is not a schedule"},
        {"a place text line without its text", {{"templates/places.txt", "# t\n3 look\n"}},
         "templates/places.txt:2:1: error: expected 'PLACE KEY TEXT'"},
        {"a place past the default scripts' places", {{"templates/places.txt", "46 look x\n"}},
         "templates/places.txt:1:1: error: expected 'PLACE KEY TEXT': PLACE 0 to 45"},
        {"a place text given twice", {{"templates/places.txt", "* look a\n* look b\n"}},
         "templates/places.txt:2:1: error: gives * look a second time"},
        {"a template key one place lacks",
         {{"templates/places.txt", "* look a\n"},
          {"templates/day.txt", "@@ 0\n{look}\n@@ 1\n{smell}\n"}},
         "templates/day.txt (the copy for place 0):4:1: error: {smell}: templates/places.txt gives "
         "place 0 no text for 'smell'"},
        {"a voice marker naming no group", {{"scenes/SM000.txt", "@@ 0\n@P(Z,500)hi\n"}},
         "scenes/SM000.txt:2:1: error: the marker @P(Z,500): voice group 'Z' is not one of A to L"},
        {"a voice marker with nothing to speak", {{"scenes/SM000.txt", "@@ 0\nhi@P(A,500)~\n"}},
         "scenes/SM000.txt:2:1: error: @P(A,500) has no words after it to speak"},
        {"one voice file for two texts",
         {{"scenes/SM000.txt", "@@ 0\n@P(C,500)one\n"},
          {"scenes/SL000.txt", "@@ 0\n@P(C,500)two\n"}},
         "scenes/SM000.txt:2:1: error: MS500.WAV speaks another text at "},
        {"a menu item leading to a menu block",
         {{"scenes/SM000.vms",
           "CMDENT m\nMENU\nm: .menu\n.item 1 sub \"a\"\nsub: .menu m\n.item 1 x \"b\"\nx: EXIT 0\n"}},
         "scenes/SM000.vms:4:1: error: the item leads to the menu block on line 5, not to a command"},
        {"a jump to a text", {{"scenes/SM000.vms", "JMP t\nEXIT 0\nt: .text \"a\"\n"}},
         "scenes/SM000.vms:1:1: error: JMP points at the data on line 3, not at a command"},
        {"a template key in the script as well",
         {{"templates/night.vms", "IFENT {door} 0 shut\nshut: MSG 0\nWORK 36 = 50\nEXIT 0\n"}},
         "templates/night.vms (the copy for place 0):1:1: error: {door}: templates/places.txt gives "
         "place 0 no text for 'door'"},
    };
    for (const auto& c : cases) {
        const auto problems = problemsOf(changed(baseFolder(), c.changes));
        bool found = false;
        // A match at the start of any problem is enough, because one change may cause several;
        // leaving out a template, for instance, can affect many places. The failure message prints
        // the full list.
        for (const auto& p : problems) found = found || p.rfind(c.expected, 0) == 0;
        EXPECT_TRUE(found) << c.check << ": expected " << c.expected << "\ngot:" << joined(problems);
    }
}

// A voice marker the game cannot play is one mistake: the marker check reports it, and the
// collector of voiced lines passes it by.
TEST(ScenarioCheck, AVoiceMarkerNamingNoVoiceIsReportedOnce) {
    // The markers fail in different ways: Z is past the last group L, AB is two letters, 1000 has
    // four digits, and the last one has no number at all.
    for (const char* line : {"@P(Z,500)hi", "@P(AB,5)hi", "@P(A,1000)hi", "@P(A)hi"}) {
        const std::string text = std::string("@@ 0\n") + line + "\n";
        const auto problems = problemsOf(changed(baseFolder(), {{"scenes/SM000.txt", text}}));
        // The exact count matters here, since the table test above would also pass if the same
        // mistake were reported twice.
        EXPECT_EQ(problems.size(), 1u) << line << ":" << joined(problems);
    }
}

TEST(ScenarioCheck, WhatTheGameCanPlayIsNoProblem) {
    // These cases lie just inside the limits that the failing cases cross. Fifteen characters take
    // 30 columns, so the nine-character voice marker before them would break the limit of 32 if it
    // were counted. The number in LOADSC 0x00FF is 255, which stands for the place's default
    // script and needs no scene source.
    const struct {
        const char* name;
        Files changes;
    } cases[] = {
        {"number 81 has no level-0 fallback",
         {{"schedules/DAY05.txt", "12 10 A 81\n" + kEvents}, {"scenes/SA081A.vms", "EXIT 0\n"},
          {"scenes/SA081A.txt", ""}}},
        {"LOADSC of the place's default script", {{"scenes/SM000.vms", "LOADSC 0x00FF\n"}}},
        {"a line of exactly 32 columns", {{"scenes/SM000.txt", "@@ 0\n" + chinese(16) + "\n"}}},
        {"markers and blanks take no columns",
         {{"scenes/SM000.txt", "@@ 0\n@P(A,012)" + chinese(15) + "  @E(3)~\n"}}},
        {"scenes in subfolders", {{"scenes/a/b/SH001.vms", "EXIT 0\n"}, {"scenes/a/SH001.txt", ""}}},
        {"a place's own script beside the templates",
         {{"scenes/SBG_B03C.vms", "EXIT 0\n"}, {"scenes/SBG_B03C.txt", ""}}},
        {"braces that name no key stay as written",
         {{"scenes/SM000.txt", "@@ 0\n{A} {} {x-y}\n"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(problemsOf(changed(baseFolder(), c.changes))), "") << c.name;
}

// A member of a built pack, decompressed.
Bytes member(const fs::path& pack, const std::string& name) {
    Bytes image, plain;
    std::string problem;
    // EXPECT is used because an ASSERT can't return from a function that gives back a value. After
    // a failed read the image is empty or incomplete, and the lookup below reports its own
    // failure.
    EXPECT_TRUE(vmtool::readFile(pack.string(), image, problem)) << problem;
    // The result points into image, which therefore has to stay alive and unchanged until the
    // member is decompressed.
    const auto data = resources::findMember(image, name, problem);
    if (!data) {
        ADD_FAILURE() << pack << " has no " << name << " " << problem;
        // Empty bytes let the caller's comparison fail in its turn, so the test goes on to its
        // other members.
        return {};
    }
    EXPECT_TRUE(vmtool::decompressStream(*data, plain, problem)) << problem;
    return plain;
}

std::string messageOf(const Bytes& block, int n) {
    const char* problem = nullptr;
    const auto text = resources::messageText(block, n, problem);
    return text ? std::string(*text) : std::string("<none>");
}

TEST(ScenarioBuild, WritesEveryPackAsTheGameFindsIt) {
    const fs::path root = testing_support::makeScratchFolder("scenario_build");
    writeFolder(root / "src", changed(baseFolder(), {
        {"scenes/SA081A.vms", "MSG 0\nEXIT 0\n"},
        {"scenes/SA081A.txt", "@@ 0\nhi\n"},
        {"scenes/SBG_B03C.vms", "EXIT 0\n"},
        {"scenes/SBG_B03C.txt", "@@ 0\nhome\n"},
        {"schedules/DAY12.txt", "15 8 A 81\n" + kEvents},
    }));
    ASSERT_EQ(vmtool::runScenario({"build", (root / "src").string(), (root / "out").string()}), 0);
    const fs::path system = root / "out" / "SYSTEM";
    // Each pack is expected even without scenes: this folder has scenes only for A, L and M, yet
    // SC_B.DAT to SC_G.DAT must be there. The letters H to L share one pack.
    for (const char* pack : {"SCHEDULE.DAT", "SCDEF.DAT", "SC_A.DAT", "SC_B.DAT", "SC_C.DAT",
                             "SC_D.DAT", "SC_E.DAT", "SC_F.DAT", "SC_G.DAT", "SC_HIJKL.DAT",
                             "SC_M.DAT"})
        EXPECT_TRUE(fs::is_regular_file(system / pack)) << pack;

    // The expected bytes come from the assembler itself, so this tests how the script is stored
    // and found, not how it is encoded.
    EXPECT_EQ(member(system / "SC_A.DAT", "SA081A.SCR"),
              script::assembleScript("MSG 0\nEXIT 0\n").bytes);
    EXPECT_EQ(messageOf(member(system / "SC_A.DAT", "SA081A.MSG"), 0), "hi");
    EXPECT_EQ(member(system / "SC_M.DAT", "SM000.SCR"), script::assembleScript("EXIT 0\n").bytes);
    EXPECT_EQ(member(system / "SC_HIJKL.DAT", "SL000.SCR"),
              script::assembleScript("WORK 36 = 50\nEXIT 0\n").bytes);
    // Place 0 by night and place 1 (one script for both times) come from the templates; a
    // place's own script wins over them.
    EXPECT_EQ(messageOf(member(system / "SCDEF.DAT", "SBG_A00B.MSG"), 0), "\xD2\xB9\xCD\xED");
    // The day text, six bytes of UTF-8 in the template, comes out as four bytes of GBK.
    EXPECT_EQ(messageOf(member(system / "SCDEF.DAT", "SBG_A01C.MSG"), 0), "\xB0\xD7\xCC\xEC");
    EXPECT_EQ(messageOf(member(system / "SCDEF.DAT", "SBG_B03C.MSG"), 0), "home");

    const Bytes day12 = member(system / "SCHEDULE.DAT", "DAY12.SCH");
    // A slot holds the letter in the high byte and the number in the low byte: A 81 is 0 and 0x51,
    // and L 0 below is 11 and 0, so 0x0B00. An hour that no line lists reads as -1.
    EXPECT_EQ(resources::scheduleSlot(day12, 15, 8), int16_t(0x0051));
    EXPECT_EQ(resources::scheduleSlot(day12, 46, 3), int16_t(0x0B00));
    EXPECT_EQ(resources::scheduleSlot(day12, 15, 9), int16_t(-1));
    // 2400 bytes are 50 places, 0 to 49, with 24 hours each and two bytes to a slot.
    EXPECT_EQ(member(system / "SCHEDULE.DAT", "DAY05.SCH").size(), 2400u);
    fs::remove_all(root);
}

// Every place's copy of a template says its own texts: a place's line wins over the "*"
// line, and {place} is the place's number, usable as an operand.
TEST(ScenarioBuild, FillsEachTemplateCopyWithItsPlaceTexts) {
    const fs::path root = testing_support::makeScratchFolder("scenario_places");
    writeFolder(root / "src", changed(baseFolder(), {
        {"templates/places.txt", "# look: what a look shows\n* look flat\n12 look shop  street\n"},
        {"templates/day.txt", "@@ 0\n{look}\n"},
        {"templates/day.vms", "WORK 36 = {place}\nMSG 0\nEXIT 0\n"},
    }));
    ASSERT_EQ(vmtool::runScenario({"build", (root / "src").string(), (root / "out").string()}), 0);
    const fs::path scdef = root / "out" / "SYSTEM" / "SCDEF.DAT";
    // The two blanks inside the text must survive: the text is the whole rest of the line after
    // the key, not a single word.
    EXPECT_EQ(messageOf(member(scdef, "SBG_B01A.MSG"), 0), "shop  street");  // place 12
    EXPECT_EQ(messageOf(member(scdef, "SBG_B00A.MSG"), 0), "flat");          // place 10
    // The key is filled in before the script is assembled, so the copy for place 12 equals a
    // script written with the plain number 12.
    EXPECT_EQ(member(scdef, "SBG_B01A.SCR"),
              script::assembleScript("WORK 36 = 12\nMSG 0\nEXIT 0\n").bytes);
    // Place 1 has a single script for day and night, made from the day template with its own
    // number filled in.
    EXPECT_EQ(member(scdef, "SBG_A01C.SCR"),
              script::assembleScript("WORK 36 = 1\nMSG 0\nEXIT 0\n").bytes);
    // The night template has no keys and stays as it is.
    EXPECT_EQ(messageOf(member(scdef, "SBG_B00B.MSG"), 0), "\xD2\xB9\xCD\xED");
    fs::remove_all(root);
}

// A night message text without a script of its own goes with the day's script.
TEST(ScenarioBuild, TheNightTextAloneTakesTheDayScript) {
    const fs::path root = testing_support::makeScratchFolder("scenario_night");
    // Only the script of the night template is taken away; its text stays from the base folder.
    // With both gone, the places would have no night default, which is a problem in the table test
    // above.
    writeFolder(root / "src", changed(baseFolder(), {{"templates/night.vms", std::nullopt},
                                                     {"templates/day.vms", "MSG 0\nEXIT 0\n"}}));
    ASSERT_EQ(vmtool::runScenario({"build", (root / "src").string(), (root / "out").string()}), 0);
    const fs::path scdef = root / "out" / "SYSTEM" / "SCDEF.DAT";
    EXPECT_EQ(member(scdef, "SBG_A00B.SCR"), script::assembleScript("MSG 0\nEXIT 0\n").bytes);
    // The night copy pairs the day's script with the night's text, so message 0 must exist in both
    // texts for the shared MSG 0 to work.
    EXPECT_EQ(messageOf(member(scdef, "SBG_A00B.MSG"), 0), "\xD2\xB9\xCD\xED");
    fs::remove_all(root);
}

// Each voiced line is spoken into the file its marker plays; without the synthesizer a tone
// stands in, so the line still has its voice file.
TEST(ScenarioBuild, SpeaksEveryVoicedLineIntoItsFile) {
    const fs::path root = testing_support::makeScratchFolder("scenario_voices");
    const fs::path emptyBin = testing_support::makeScratchFolder("scenario_nobin");
    // Two scenes use C,501. The build accepts this because the spoken words are the same: they end
    // at the @E marker, so "twos" is not part of them. A different text for the same file would be
    // a problem.
    writeFolder(root / "src", changed(baseFolder(), {
        {"scenes/SM000.txt", "@@ 0\n@P(C,501)ones@E(3)twos\n@@ 1\n@P(A,502)three~\n"},
        {"scenes/SL000.txt", "@@ 0\n@P(C,501)ones\n"},
    }));
    testing_support::EnvironmentGuard path("PATH");
    // An empty folder as the whole PATH hides a synthesizer that may be installed on the machine,
    // so the test takes the tone path everywhere. The scratch folders are made beforehand.
    setenv("PATH", emptyBin.c_str(), 1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(vmtool::runScenario({"build", (root / "src").string(), (root / "out").string()}), 0);
    // The output is compared in full, so the notice has to appear once, not once per voice file,
    // and the build may print nothing else.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "espeak-ng is not installed: the scene voices are plain tones\n");
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(root / "out" / "WAVE"))
        files.push_back(e.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so the names are sorted before
    // they are compared.
    std::sort(files.begin(), files.end());
    // Three voiced lines make two files, as the shared line is written under one name. The group
    // letter decides the prefix: A gives KA and C gives MS.
    EXPECT_EQ(files, (std::vector<std::string>{"KA502.WAV", "MS501.WAV"}));
    // A WAV header takes only 44 bytes, so this size shows that sound data follows it.
    EXPECT_GT(fs::file_size(root / "out" / "WAVE" / "MS501.WAV"), 1000u);
    fs::remove_all(root);
    fs::remove_all(emptyBin);
}

TEST(ScenarioBuild, WritesNothingWhenACheckFails) {
    const fs::path root = testing_support::makeScratchFolder("scenario_refused");
    // SM000.txt is empty in the base folder, so MSG 1 asks for a message that doesn't exist.
    writeFolder(root / "src", changed(baseFolder(), {{"scenes/SM000.vms", "MSG 1\nEXIT 0\n"}}));
    EXPECT_EQ(vmtool::runScenario({"build", (root / "src").string(), (root / "out").string()}), 1);
    // Not even the output folder may appear, so the checks have to be finished before the first
    // thing is written.
    EXPECT_FALSE(fs::exists(root / "out"));
    // Checking alone takes no output folder and reports the same failure with the same status as
    // build.
    EXPECT_EQ(vmtool::runScenario({"check", (root / "src").string()}), 1);
    fs::remove_all(root);
}

}  // namespace
