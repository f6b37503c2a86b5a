// The word layout of Latin translations: each text's lines and pages as the message window
// shows them, whole words on every line and every marker reached by the window's steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "latin_layout.h"
#include "msgwin/message_window.h"
#include "resources/message_text.h"
#include "resources/text_lines.h"
#include "scene_lint.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;  // each window page's lines

// The ideographic space U+3000 in UTF-8. It takes two columns and becomes the bytes A1 A1 in GBK,
// which shownPages looks for.
const std::string kFill = "\xE3\x80\x80";

// Wraps the line as message 0 of a message source and parses that, so the tests get the bytes
// through the same conversion as a scene's text file.
std::string gbkOf(const std::string& line) {
    resources::MessageSources messages;
    resources::SourceProblem problem;
    EXPECT_TRUE(resources::parseMessages("@@ 0\n" + resources::textLineSource(line), messages,
                                         problem))
        << problem.text();
    return messages[0].gbk;
}

// What the window shows of a laid-out text: the engine lays each page out, and its lines
// (between markers, which redraw the window) lose the padding and the trailing blanks.
Pages shownPages(const std::string& laid) {
    Pages pages;
    // One buffer serves every page, so its content is copied into text before the next page is
    // laid out. strnlen stops at the buffer's size if there is no terminator.
    static msgwin::TextBuffer buffer;
    for (std::string_view page : resources::splitOn(laid, '\n')) {
        msgwin::layOutText(gbkOf(std::string(page)).c_str(), buffer);
        std::string text(buffer.data(), strnlen(buffer.data(), buffer.size()));
        // Only the last wait and clear are cut off. An earlier pair stays and ends a window page
        // in the loop below; if there is none, rfind gives npos and the text stays whole.
        text = text.substr(0, text.rfind("@WaitPad()@CLS()"));
        std::vector<std::string> lines;
        // Empty pages are not recorded, so a marker at the very start, as in the @P case, or two
        // in a row add nothing.
        auto flush = [&] {
            if (!lines.empty()) pages.push_back(lines);
            lines.clear();
        };
        std::string line;
        // The loop runs one step past the last character so that the final line is closed by the
        // same branch as the others.
        for (size_t i = 0; i <= text.size(); ++i) {
            const bool end = i == text.size(), wrap = text.compare(i, 2, "\n\n") == 0;
            const bool marker = !end && text[i] == '@';
            if (end || wrap || marker) {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                if (!line.empty()) lines.push_back(line);
                line.clear();
                if (marker) {
                    flush();
                    // Stops on the closing parenthesis, which the loop's own step then passes. For
                    // a marker without one, find gives npos and min turns it into the text's size,
                    // which ends the loop.
                    i = std::min(text.find(')', i), text.size());
                }
                if (wrap) ++i;
                continue;
            }
            if (static_cast<unsigned char>(text[i]) == 0xA1 && i + 1 < text.size() &&
                static_cast<unsigned char>(text[i + 1]) == 0xA1) {
                ++i;  // the padding's ideographic space
                continue;
            }
            line += text[i];
        }
        flush();
    }
    return pages;
}

TEST(LatinLayout, WordsFillLinesThreeToAPageAndMarkersStayOnTwoByteSteps) {
    // The expected breaks fit a limit of 32 characters with blanks counted: "and the door opened
    // wide," has 25, and " without" would make 33. The word of 26 letters and 6 digits fills a
    // line exactly.
    const struct {
        const char* text;
        Pages pages;
    } cases[] = {
        {"Hi there!", {{"Hi there!"}}},
        {"Good morning! Welcome to our little town.",
         {{"Good morning! Welcome to our", "little town."}}},
        {"The bakery here opens at seven every morning, and people queue before the doors even "
         "open, and the bread is fresh.",
         {{"The bakery here opens at seven", "every morning, and people queue",
           "before the doors even open, and"},
          {"the bread is fresh."}}},
        {"@P(C,501)Is this the right way to the station?",
         {{"Is this the right way to the", "station?"}}},
        {"One knock @E(3) and the door opened wide, without a sound at all.",
         {{"One knock"}, {"and the door opened wide,", "without a sound at all."}}},
        {"First page.\nSecond page.", {{"First page."}, {"Second page."}}},
        {"Keep it short ~", {{"Keep it short"}}},
        {"abcdefghijklmnopqrstuvwxyz012345 sixth", {{"abcdefghijklmnopqrstuvwxyz012345", "sixth"}}},
    };
    for (const auto& c : cases) {
        const std::string laid = vmtool::layOutLatin(c.text);
        EXPECT_EQ(shownPages(laid), c.pages) << c.text << "\n laid out as: " << laid;
        for (std::string_view page : resources::splitOn(laid, '\n')) {
            vmtool::Diagnostics problems;
            // The scene checker must accept each page too; its warnings are let through and only
            // errors fail the test.
            vmtool::checkPage("t.txt", 1, gbkOf(std::string(page)), false, problems);
            for (const auto& p : problems)
                if (p.severity == vmtool::Severity::Error)
                    ADD_FAILURE() << c.text << ": " << p.text();
        }
    }
}

// The last line gets no filling, and no blank stands between the filling and the next word, since
// the line break already parts them.
TEST(LatinLayout, ALineIsEndedByFillingItsColumnsWithBlankIdeographicSpaces) {
    // 24 columns of letters (the blanks take none) and four spaces of two columns make 32.
    EXPECT_EQ(vmtool::layOutLatin("Good morning! Welcome to our little town."),
              "Good morning! Welcome to our" + kFill + kFill + kFill + kFill + "little town.");
}

// The marker @P(A,123) has nine single-byte characters against two Chinese ones, so the second
// text would count as mostly single-byte if markers were included. An empty text has no majority
// and gives false.
TEST(LatinLayout, MostlySingleByteCountsCharactersAndLeavesMarkersOut) {
    EXPECT_TRUE(vmtool::mostlySingleByte("Hello, \xE5\xB0\x8F\xE7\x88\xB1!"));  // Hello, 小爱!
    EXPECT_FALSE(vmtool::mostlySingleByte("@P(A,123)\xE4\xBD\xA0\xE5\xA5\xBD"));  // 你好
    EXPECT_FALSE(vmtool::mostlySingleByte(""));
}

}  // namespace
