// Translations through gettext PO files: the template vmtool text pot extracts, the build of
// a translated scenario, the checks of translated texts at their PO lines, msgmerge keeping
// what was translated, and the round trip that changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "po_file.h"
#include "resources/text_lines.h"
#include "scene_lint.h"
#include "script/script_assembler.h"
#include "script/scenario_names.h"
#include "subcommand.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using Files = std::vector<std::pair<std::string, std::string>>;

// The smallest source folder the tests build, with nine translatable texts: five in SM000, one in
// each of the two templates and two in places.txt. The expected references are line numbers in
// these strings, so adding or moving a line here shifts them. The "door" line and the empty
// SL000.txt contribute no text.
const Files kFolder = {
    {"templates/day.vms", "MSG 0\nWORK 36 = 50\nEXIT 0\n"},
    {"templates/day.txt", "@@ 0\n你看：{look}\n"},
    {"templates/night.vms", "MSG 0\nWORK 36 = 50\nEXIT 0\n"},
    {"templates/night.txt", "@@ 0\n夜晚\n"},
    {"templates/places.txt", "*  look 四周没有什么特别的。\n0  look 房间里很安静。\n0  door 14\n"},
    {"scenes/SM000.vms",
     "        MSG 0\n"
     "        MSG2 note\n"
     "        CMDENT ask\n"
     "        MENU\n"
     "ask:    .menu\n"
     "        .item 1 bye \"告辞\"\n"
     "bye:    EXIT 0\n"
     "note:   .text \"便条\"\n"},
    {"scenes/SM000.txt", "@@ 0\n「早上好！」\n@E(3)今天的天气很好。\n@@ 1\n再见。\n"},
    {"scenes/SL000.vms", "WORK 36 = 50\nEXIT 0\n"},
    {"scenes/SL000.txt", ""},
    {"schedules/DAY05.txt", "46 0-23 L 0\n47 0-23 L 0\n48 0-23 L 0\n49 0-23 L 0\n"},
};

// Each instance owns a folder of its own and deletes it on destruction, so a test that needs a
// clean start makes a new Scratch. Names passed to its methods are relative to that folder, except
// the arguments of run, which go to the command unchanged.
class Scratch {
public:
    Scratch() : root_(testing_support::makeScratchFolder("translation")) {}
    ~Scratch() { fs::remove_all(root_); }
    fs::path path(const std::string& name) const { return root_ / name; }
    // Replaces a file that already exists, which the msgmerge test uses to change a source after
    // writeFolder. Binary mode keeps the bytes and line ends as given.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(path(name).parent_path());
        std::ofstream(path(name), std::ios::binary) << text;
    }
    void writeFolder(const std::string& folder, const Files& files) const {
        for (const auto& [name, text] : files) write(folder + "/" + name, text);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Standard output and error of a vmtool command, with the scratch folder's path left out.
    struct Run {
        int status;
        std::string out, err;
    };
    Run run(int (*command)(const vmtool::Args&), vmtool::Args args) const {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = command(args);
        std::string out = testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        // Stripping the folder turns a message such as "<folder>/zh.po:3:9: error" into
        // "zh.po:3:9: error", so the expected texts do not depend on where the scratch folder
        // lies.
        return {status, relative(out), relative(err)};
    }
    // vmtool scenario build of src into out with the translation.
    Run buildTranslated(const std::string& po) const {
        return run(vmtool::runScenario, {"build", path("src").string(), path("out").string(),
                                         "--translation", path(po).string()});
    }
    // The message text of a built scene member, as msg dump writes it.
    std::string builtMessages(const std::string& medium, const std::string& pack,
                              const std::string& member) const {
        // The member goes from the pack to a file, and from there through msg dump into text. A
        // failed extraction is recorded without stopping, so the dump still runs.
        const std::string msg = path("member.MSG").string();
        EXPECT_EQ(vmtool::runPack({"extract", path(medium + "/SYSTEM/" + pack).string(), member,
                                   "-o", msg}),
                  0);
        const Run dump = run(vmtool::runMsg, {"dump", msg});
        // Without a line end in the output, find gives npos, and npos + 1 wraps to 0, so the whole
        // output is returned rather than an exception thrown.
        return dump.out.substr(dump.out.find('\n') + 1);  // after the count comment
    }

private:
    fs::path root_;
    // Each pass erases one occurrence and searches again from the start. The prefix is never
    // empty, since it ends in a slash, so the text shrinks each time and the loop ends.
    std::string relative(std::string text) const {
        const std::string prefix = root_.string() + "/";
        for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix))
            text.erase(at, prefix.size());
        return text;
    }
};

// A parse error is recorded but does not stop the caller, which gets whatever entries were read up
// to then.
std::vector<vmtool::PoEntry> entriesOf(const std::string& po) {
    std::vector<vmtool::PoEntry> entries;
    resources::SourceProblem problem;
    EXPECT_TRUE(vmtool::parsePo(po, entries, problem)) << problem.text();
    return entries;
}

// The entry with the empty msgid is the PO header. Gettext needs its charset to read the Chinese
// texts, so the file handed to msgmerge starts with it; the PO files read only by vmtool here go
// without.
const std::string kHeader =
    "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

std::string entry(const std::string& context, const std::string& id, const std::string& str,
                  bool fuzzy = false) {
    return std::string(fuzzy ? "#, fuzzy\n" : "") + "msgctxt \"" + context + "\"\nmsgid \"" + id +
           "\"\nmsgstr \"" + str + "\"\n\n";
}

// Builds src with the translation: its counts as printed, and SM000's texts as built.
void expectBuilt(const Scratch& s, const std::string& po, const std::string& counts,
                 const std::string& messages) {
    // A failed build ends this helper only, not the test that called it, and keeps the message
    // check from reading a medium that was not built.
    const auto built = s.buildTranslated(po);
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(built.out,
              po + ": " + counts + " (untranslated and fuzzy texts keep their source text)\n");
    EXPECT_EQ(s.builtMessages("out", "SC_M.DAT", "SM000.MSG"), messages);
}

TEST(TextPot, ListsEveryShownTextWithItsContextReferenceAndLimit) {
    Scratch s;
    s.writeFolder("src", kFolder);
    ASSERT_EQ(s.run(vmtool::runText, {"pot", s.path("src").string(), "-o", s.path("a.pot").string()})
                  .status,
              0);
    const std::string pot = s.read("a.pot");
    std::vector<std::tuple<std::string, std::string, std::string>> found;
    for (const auto& e : entriesOf(pot)) {
        EXPECT_EQ(e.references.size(), 1u) << e.context;
        // at() throws when an entry has no reference, which gtest reports as a failure, so a
        // missing reference cannot go unnoticed as an empty string.
        found.emplace_back(e.context, e.id, e.references.at(0));
    }
    // The order is checked too: scenes before templates, and within a scene the message pages,
    // then the menu items, then the inline texts. The indices into entries further down rely on
    // it.
    const decltype(found) expected = {
        {"SM000 message 0 page 1", "「早上好！」", "scenes/SM000.txt:2"},
        {"SM000 message 0 page 2", "@E(3)今天的天气很好。", "scenes/SM000.txt:3"},
        {"SM000 message 1 page 1", "再见。", "scenes/SM000.txt:5"},
        {"SM000 item 1", "告辞", "scenes/SM000.vms:6"},
        {"SM000 text 1", "便条", "scenes/SM000.vms:8"},
        {"day message 0 page 1", "你看：{look}", "templates/day.txt:2"},
        {"night message 0 page 1", "夜晚", "templates/night.txt:2"},
        {"places * look", "四周没有什么特别的。", "templates/places.txt:1"},
        {"places 0 look", "房间里很安静。", "templates/places.txt:2"},
    };
    EXPECT_EQ(found, expected);
    const auto entries = entriesOf(pot);
    EXPECT_EQ(entries[1].notes,
              (std::vector<std::string>{"a message page: 32 columns a line (16 Chinese characters, "
                                        "32 Latin letters), 3 lines at a time; Latin text is laid "
                                        "out by words",
                                        "keep the markers: @E(3)"}));
    // The whole list of notes is compared, so this also checks that a text without markers gets no
    // note about keeping them.
    EXPECT_EQ(entries[3].notes, (std::vector<std::string>{"a menu item: the list shows 10 columns "
                                                          "(5 Chinese characters, 10 Latin "
                                                          "letters)"}));
    EXPECT_EQ(entries[5].notes.back(), "keep the markers: {look}");
    // The same sources give the same template, and gettext reads it.
    ASSERT_EQ(s.run(vmtool::runText, {"pot", s.path("src").string(), "-o", s.path("b.pot").string()})
                  .status,
              0);
    EXPECT_EQ(s.read("b.pot"), pot);
    // The gettext tools must be on PATH; without msgfmt the shell returns a nonzero status and the
    // test fails.
    EXPECT_EQ(std::system(("msgfmt --check -o /dev/null " + s.path("a.pot").string()).c_str()), 0);
}

TEST(TranslatedBuild, UntranslatedAndFuzzyTextsKeepTheirSourceAndAreCounted) {
    Scratch s;
    s.writeFolder("src", kFolder);
    // The counts add up to the nine texts of the folder. Three are translated: the first page, the
    // menu item and the "*" place. One is fuzzy. The other five are the entry with an empty msgstr
    // and the four texts with no entry here: the inline note, both templates and the text of place
    // 0.
    s.write("zh.po", entry("SM000 message 0 page 1", "「早上好！」", "「早安！」") +
                         entry("SM000 message 0 page 2", "@E(3)今天的天气很好。",
                               "@E(3)天气不错。", true) +
                         entry("SM000 item 1", "告辞", "离开") +
                         entry("places * look", "四周没有什么特别的。", "这里什么也没有。") +
                         entry("SM000 message 1 page 1", "再见。", ""));
    expectBuilt(s, "zh.po", "translated 3, untranslated 5, fuzzy 1",
                "@@ 0\n「早安！」\n@E(3)今天的天气很好。\n@@ 1\n再见。\n");
    // Place 0 has a text of its own; place 2 takes the "*" one, translated.
    EXPECT_EQ(s.builtMessages("out", "SCDEF.DAT", "SBG_A00A.MSG"), "@@ 0\n你看：房间里很安静。\n");
    // The day template has no translation, so its own words stay Chinese source text, while the
    // text put in for {look} is the translated one. A template and what is filled into it are
    // translated separately.
    EXPECT_EQ(s.builtMessages("out", "SCDEF.DAT", std::string(script::placeScriptName(2, false)) + ".MSG"),
              "@@ 0\n你看：这里什么也没有。\n");
}

// The widths count two columns for a Chinese character. The menu item has 7 characters, so 14
// columns against the 10 shown, and the long page has 18, so 36 columns, which need a second line
// of 32.
TEST(TranslatedBuild, EachCheckNamesThePoLineOfTheTranslation) {
    // Columns count characters, not bytes. In the fifth case the text starts at column 9 and two
    // Chinese characters come first, so the emoji is at column 11 although they take six bytes. In
    // the last case the text stands on a continuation line, where the quote is column 1 and the
    // emoji column 4.
    const struct {
        std::string entry, expected;
    } cases[] = {
        {entry("SM000 message 0 page 2", "@E(3)今天的天气很好。", "今天的天气很好。"),
         "zh.po:3:9: error: the translation drops the marker @E(3) of its source text"},
        {entry("SM000 message 0 page 1", "「早上好！」", "「早安！」@E(4)"),
         "zh.po:3:9: error: the translation adds the marker @E(4), which its source text does "
         "not have"},
        {entry("SM000 item 1", "告辞", "离开这个地方吧"),
         "zh.po:3:9: error: the menu item is 14 columns wide, and the menu list shows 10 (five "
         "Chinese characters)"},
        {entry("SM000 message 1 page 1", "再见。", "再见再见再见再见再见再见再见再见再见"),
         "zh.po:3:9: error: the translation takes 2 lines of the message window on a page, and 1 "
         "fit: a line has 32 columns (16 Chinese characters, 32 Latin letters)"},
        {entry("SM000 message 1 page 1", "再见。", "再见\xF0\x9F\x98\x80"),
         "zh.po:3:11: error: the translation: '\xF0\x9F\x98\x80' (U+1F600) has no GBK form"},
        {"msgctxt \"SM000 message 1 page 1\"\nmsgid \"再见。\"\nmsgstr \"\"\n\"再见\xF0\x9F\x98\x80\"\n",
         "zh.po:4:4: error: the translation: '\xF0\x9F\x98\x80' (U+1F600) has no GBK form"},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder, so the check that no output exists cannot be upset by an
        // earlier case.
        Scratch s;
        s.writeFolder("src", kFolder);
        s.write("zh.po", c.entry);
        const auto built = s.buildTranslated("zh.po");
        EXPECT_EQ(built.status, 1) << c.expected;
        // The whole error output is compared, so each fault must give exactly one message and
        // nothing else.
        EXPECT_EQ(built.err, c.expected + "\n");
        EXPECT_FALSE(fs::exists(s.path("out"))) << c.expected;
    }
}

TEST(TranslatedBuild, ALatinInlineTextIsLaidOutByWordsIntoPagesOfThreeLines) {
    Scratch s;
    s.writeFolder("src", kFolder);
    // The text is 111 columns long with its blanks, more than the 96 that three lines of 32 hold,
    // so it has to spread over two pages.
    const std::string note =
        "This note was left on the desk by someone who did not sign it, and it says to meet "
        "at the \\\"old bridge\\\" tonight.";  // the quotes escaped as the script has them
    s.write("en.po", entry("SM000 text 1", "便条", note));
    ASSERT_EQ(s.buildTranslated("en.po").status, 0);
    // The laid out text is read back from the built medium: the script is extracted from its pack
    // and disassembled, and its .text line is assembled again to get the GBK bytes.
    const std::string scr = s.path("SM000.SCR").string(), vms = s.path("SM000.vms").string();
    ASSERT_EQ(vmtool::runPack({"extract", s.path("out/SYSTEM/SC_M.DAT").string(), "SM000.SCR",
                               "-o", scr}),
              0);
    ASSERT_EQ(vmtool::runScript({"disasm", scr, "-o", vms}), 0);
    const std::string source = s.read("SM000.vms");
    // The scene has a single inline text, so the first .text found is the note.
    const size_t text = source.find(".text \"");
    ASSERT_NE(text, std::string::npos) << source;
    const script::Assembly built =
        script::assembleScript(source.substr(text, source.find('\n', text) - text));
    ASSERT_TRUE(built.errors.empty()) << built.errors[0].message;
    // The conversion stops at the first zero byte, so a terminator does not become part of the
    // last page.
    const std::string gbk(reinterpret_cast<const char*>(built.bytes.data()));
    std::string words;
    size_t pages = 0;
    for (std::string_view page : resources::splitOn(gbk, '\n')) {
        ++pages;
        EXPECT_LE(vmtool::windowLines(page), 3u) << page;
        vmtool::Diagnostics problems;
        // The file name and line number only label the diagnostics. Warnings are let through; an
        // error fails the test.
        vmtool::checkPage("SM000.vms", 1, page, false, problems);
        for (const auto& p : problems)
            if (p.severity == vmtool::Severity::Error) ADD_FAILURE() << p.text();
        for (char c : page) words += c;
        // The blank stands for the page break, which splitOn removed. It is dropped again by
        // letters below, like the other blanks.
        words += ' ';
    }
    EXPECT_EQ(pages, 2u);
    // Without the padding (GBK A1 A1) and the blanks, the words are those of the translation.
    auto letters = [](std::string t) {
        std::string kept;
        for (size_t i = 0; i < t.size(); ++i) {
            // The padding is a two byte character, so the extra step skips its second byte. At the
            // last byte compare sees only one character, which never equals the pair.
            if (t.compare(i, 2, "\xA1\xA1") == 0) ++i;
            else if (t[i] != ' ') kept += t[i];
        }
        return kept;
    };
    // The expected text has plain quotes, because the backslashes belong to the PO and script
    // notation and are gone from the assembled bytes.
    EXPECT_EQ(letters(words), letters("This note was left on the desk by someone who did not sign "
                                      "it, and it says to meet at the \"old bridge\" tonight."));
}

TEST(TranslatedBuild, MsgmergeOfANewerTemplateKeepsTheTranslations) {
    Scratch s;
    s.writeFolder("src", kFolder);
    // The newer sources change one text a little: msgmerge keeps its translation as fuzzy
    // (and offers it as a fuzzy guess for a like text), and neither is built.
    s.write("old.po", kHeader + entry("SM000 message 0 page 1", "「早上好！」", "「早安！」") +
                          entry("SM000 message 1 page 1", "今天的天气很好，我们出去走走吧。",
                                "天气不错，出去走走。"));
    s.write("src/scenes/SM000.txt",
            "@@ 0\n「早上好！」\n@E(3)今天的天气很好。\n@@ 1\n今天的天气真好，我们出去走走吧。\n");
    ASSERT_EQ(s.run(vmtool::runText, {"pot", s.path("src").string(), "-o", s.path("new.pot").string()})
                  .status,
              0);
    ASSERT_EQ(std::system(("msgmerge --quiet -o " + s.path("new.po").string() + " " +
                           s.path("old.po").string() + " " + s.path("new.pot").string())
                              .c_str()),
              0);
    // The two fuzzy texts are the changed message and page 2 of message 0, for which msgmerge
    // guesses from the similar old sentence. With one translated and six untranslated they again
    // make nine, and both fuzzy pages appear in their source wording.
    expectBuilt(s, "new.po", "translated 1, untranslated 6, fuzzy 2",
                "@@ 0\n「早安！」\n@E(3)今天的天气很好。\n@@ 1\n今天的天气真好，我们出去走走吧。\n");
    // Checks that the flag is on the changed message itself, which the count alone would not show.
    EXPECT_NE(s.read("new.po").find("#, fuzzy\nmsgctxt \"SM000 message 1 page 1\""),
              std::string::npos);
}

// Every msgstr its msgid: the medium is the untranslated one to the byte.
void expectRoundTripUnchanged(const fs::path& source) {
    // The template goes through msgen, which fills each msgstr with its msgid. The same source is
    // then built once without and once with that translation, and the two media are compared file
    // by file.
    Scratch s;
    const std::string pot = s.path("s.pot").string(), po = s.path("s.po").string();
    ASSERT_EQ(s.run(vmtool::runText, {"pot", source.string(), "-o", pot}).status, 0);
    // Only the messages of msgen are thrown away; its exit status is still checked.
    ASSERT_EQ(std::system(("msgen -o " + po + " " + pot + " 2>/dev/null").c_str()), 0);
    ASSERT_EQ(s.run(vmtool::runScenario, {"build", source.string(), s.path("plain").string()})
                  .status,
              0);
    const auto built = s.run(vmtool::runScenario, {"build", source.string(),
                                                   s.path("translated").string(), "--translation",
                                                   po});
    ASSERT_EQ(built.status, 0) << built.err;
    // With nothing untranslated or fuzzy, every text went through the translation path, so equal
    // files are not just the result of texts falling back to their source.
    EXPECT_NE(built.out.find("untranslated 0, fuzzy 0"), std::string::npos) << built.out;
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(s.path("plain"))) {
        if (!e.is_regular_file()) continue;
        const std::string name = fs::relative(e.path(), s.path("plain")).string();
        // A file absent from the translated build reads as empty, so it differs from any plain
        // file that has content.
        EXPECT_EQ(s.read("translated/" + name), s.read("plain/" + name)) << name;
        ++files;
    }
    // Keeps the comparison from passing on an empty or nearly empty build, where the loop would
    // have little to compare.
    EXPECT_GT(files, 10u);
}

TEST(TranslatedBuild, ARoundTripOfEveryTextAsItsOwnTranslationChangesNoByte) {
    expectRoundTripUnchanged(fs::path(VM_SOURCE_DIR) / "content/town");
    expectRoundTripUnchanged(fs::path(VM_SOURCE_DIR) / "content/story");
}

TEST(TranslatedScene, TheEnglishSampleOfTheWelcomeSceneTranslatesEveryText) {
    Scratch s;
    const fs::path demo = fs::path(VM_SOURCE_DIR) / "content/demo";
    // Unlike a scenario build, apply works on one scene and writes its translated script and
    // message file into the given folder, which the checks below read.
    const auto applied = s.run(vmtool::runText, {"apply", (demo / "welcome.vms").string(),
                                                 (demo / "welcome.en.po").string(),
                                                 s.path("en").string()});
    ASSERT_EQ(applied.status, 0) << applied.err;
    EXPECT_EQ(applied.err, "");
    // The number is tied to the demo scene: adding or removing a text there changes it, and a new
    // text without an English entry also breaks the zero for untranslated.
    EXPECT_NE(applied.out.find("translated 12, untranslated 0, fuzzy 0"),
              std::string::npos);
    EXPECT_NE(s.read("en/welcome.vms").find(".item 1 bye  \"Goodbye\""), std::string::npos);
    // Building the translated message file shows that its texts are accepted by the message
    // builder as well as written out.
    ASSERT_EQ(vmtool::runMsg({"build", s.path("en/welcome.txt").string(),
                              s.path("en/WELCOME.MSG").string()}),
              0);
}

}  // namespace
