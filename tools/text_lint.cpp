// The checks of a page of text as the message window would show it: its markers well formed
// and reached by the window's two-byte steps, and the lines it takes.
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/text_glyphs.h"
#include "resources/msgblock.h"
#include "resources/text_lines.h"
#include "scene_lint.h"
#include "script/command_table.h"
#include "sound/sound_tables.h"

namespace vmtool {

namespace {

// A marker as written in a page: where its "@" stands (byte and character column) and its
// bytes up to and including ")" (or to the end of the page when ")" is missing).
struct Marker {
    // Counted from 0, in bytes of the page.
    size_t offset = 0;
    // Counted from 1 by the scan; a double-byte character takes one column here, not two.
    size_t column = 0;
    std::string text;
};

// Walks the page by whole GBK characters, giving each marker its place and text. In "A@@@CLS()"
// the "A" is column 1, the "@@" takes columns 2 and 3, and the marker "@CLS()" is found at offset
// 3, column 4.
std::vector<Marker> markersOf(std::string_view page) {
    std::vector<Marker> markers;
    size_t column = 1;
    for (size_t i = 0; i < page.size(); ++column) {
        const auto b = static_cast<unsigned char>(page[i]);
        // A lead byte takes its second byte with it. That second byte can be 0x40, the code of
        // "@", and would otherwise be taken for the start of a marker.
        if (b >= 0x80) {
            i += 2;
        } else if (b == '@' && i + 1 < page.size() && page[i + 1] == '@') {
            i += 2;
            ++column;
        } else if (b == '@') {
            const size_t close = page.find(')', i);
            const size_t end = close == std::string_view::npos ? page.size() : close + 1;
            markers.push_back({i, column, std::string(page.substr(i, end - i))});
            // The loop header adds the last one, so the column moves by the marker's full length:
            // from 4, the 6 bytes of "@CLS()" lead to column 10.
            column += end - i - 1;
            i = end;
        } else {
            ++i;
        }
    }
    return markers;
}

// Why the window would not run a marker as written; nullopt when it would. The rules are
// the window's own: a name and arguments of the bytes 0x21 to 0x7F other than "(", ")" and
// ",", "()" or non-empty arguments, at most 13 of them.
std::optional<std::string> markerFault(const std::string& text) {
    // The text must not be empty and starts with "@", as markersOf delivers it. This test comes
    // first because the cut of the arguments below counts on a final ")".
    if (text.back() != ')') return "has no closing ')'";
    const size_t open = text.find('(');
    // Position 1 means that "(" follows the "@" directly, so the name is empty.
    if (open == std::string::npos || open == 1) return "has no name before '('";
    for (char c : text.substr(1))
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7F)
            return "has a blank or a non-ASCII character inside; the window stops reading there";
    // Takes away everything up to "(" and the closing ")". For "@P(C,105)", 9 bytes with "(" at 2,
    // this is the 5 bytes from 3: "C,105".
    const std::string inside = text.substr(open + 1, text.size() - open - 2);
    if (inside.find_first_of("()") != std::string::npos) return "has a '(' or ')' too many";
    // Empty parentheses are allowed and mean no arguments, so they are not split; an empty piece
    // would be refused just below.
    const auto args =
        inside.empty() ? std::vector<std::string_view>{} : resources::splitOn(inside, ',');
    for (auto a : args)
        if (a.empty()) return "has an empty argument";
    if (args.size() > 13) return "has more than 13 arguments";
    return std::nullopt;
}

// Needs a marker that passed markerFault, since it counts on the "(" being there: "@P(C,105)"
// gives "P".
std::string nameOf(const std::string& marker) { return marker.substr(1, marker.find('(') - 1); }

// Faults of what a known marker asks for: a voice group or an effect the game lacks.
std::optional<std::string> argumentFault(const std::string& marker) {
    const std::string name = nameOf(marker);
    // The start skips "@", the name and "("; the length leaves out ")" as well. For "@P(C,105)"
    // that is 5 bytes from position 3.
    const std::string inside = marker.substr(name.size() + 2, marker.size() - name.size() - 3);
    const auto args = resources::splitOn(inside, ',');
    if (name == "P") {
        if (args.size() < 2) return "needs a voice group and a number: @P(C,105)";
        // The length is tested first, so that the first character can then be read as the whole
        // argument. Groups are counted from 0 at "A", so "C" is looked up as 2.
        if (args[0].size() != 1 || !sound::voiceGroupName(args[0][0] - 'A'))
            return "voice group '" + std::string(args[0]) + "' is not one of A to L " +
                   "(vmtool list voice)";
        if (resources::getnum(args[1]) > sound::kLastVoiceNumber)
            return "there is no voice line " + std::to_string(resources::getnum(args[1])) +
                   " (0 to " + std::to_string(sound::kLastVoiceNumber) + ")";
        if (const auto clash = questionVoiceClash(args[0][0] - 'A', resources::getnum(args[1])))
            return *clash;
    } else if (name == "E") {
        if (!sound::effectCode(resources::getnum(inside)))
            return "there is no effect " + std::to_string(resources::getnum(inside)) +
                   " (1 to 26; vmtool list effect)";
    }
    return std::nullopt;
}

// The comparison is exact, case included: "@cls()" counts as unknown and gets the warning in
// checkPage.
bool knownName(const std::string& name) {
    for (const char* known : {"Scroll", "WaitPad", "P", "E", "CLS", "END", "PAD"})
        if (name == known) return true;
    return false;
}

// The marker starts of a laid-out text, in order.
std::vector<size_t> laidOutMarkers(std::string_view laid) {
    // Steps over double-byte characters whole, so a second byte equal to "@" starts nothing. These
    // are the places where markers really stand, to be compared with those that reachedMarkers
    // finds.
    std::vector<size_t> starts;
    for (size_t i = 0; i < laid.size();) {
        const auto b = static_cast<unsigned char>(laid[i]);
        if (b >= 0x80) {
            i += 2;
        } else if (b == '@') {
            starts.push_back(i);
            const size_t close = laid.find(')', i);
            i = close == std::string_view::npos ? laid.size() : close + 1;
        } else {
            ++i;
        }
    }
    return starts;
}

// The marker starts the window's page step reaches: it looks for "@" two bytes at a time
// from the page's start and from the end of each marker it ran.
std::vector<size_t> reachedMarkers(std::string_view laid) {
    // Moves by two bytes whatever the characters are, unlike laidOutMarkers. In "ab@CLS()" the
    // scan goes from 0 to 2 and finds the marker; in "a@CLS()" it looks at 0, 2, 4 and 6 and
    // passes over the "@" at 1.
    std::vector<size_t> reached;
    for (size_t scan = 0; scan < laid.size();) {
        if (laid[scan] != '@') {
            scan += 2;
            continue;
        }
        reached.push_back(scan);
        const size_t close = laid.find(')', scan);
        scan = close == std::string_view::npos ? laid.size() : close + 1;
    }
    return reached;
}

// The search goes on one byte after each find, so overlapping finds count: three newlines in a row
// hold "\n\n" twice.
size_t count(std::string_view text, std::string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Lines of the longest stretch of text between two markers, as the window splits them.
size_t longestStretch(std::string_view laid, const std::vector<size_t>& starts) {
    size_t from = 0, longest = 0;
    // Runs once more than there are markers, so that the text after the last one is measured too.
    // Lines are the "\n\n" breaks plus one: "a\n\nb@CLS()c" has stretches of 2 and 1 lines and
    // gives 2, and an empty text gives 1.
    for (size_t k = 0; k <= starts.size(); ++k) {
        const size_t to = k < starts.size() ? starts[k] : laid.size();
        longest = std::max(longest, count(laid.substr(from, to - from), "\n\n") + 1);
        if (k < starts.size()) from = laid.find(')', starts[k]) + 1;
    }
    return longest;
}

}  // namespace

size_t windowLines(std::string_view gbk) {
    // One buffer serves every call, so calls must not overlap between threads. The view below
    // points into it, and only the count leaves the function.
    static msgwin::TextBuffer laidOut;
    msgwin::layOutText(std::string(gbk).c_str(), laidOut);
    // The text ends at the first zero byte, or at the end of the buffer when there is none.
    const std::string_view laid(laidOut.data(), strnlen(laidOut.data(), laidOut.size()));
    return longestStretch(laid, laidOutMarkers(laid));
}

void checkPage(const std::string& file, size_t line, std::string_view gbk, bool columnsKnown,
               Diagnostics& out) {
    // Column 0 stands for an unknown or meaningless column. It replaces the real one when the
    // caller cannot relate the page's columns to the source line.
    auto add = [&](size_t column, std::string what, Severity severity = Severity::Error) {
        out.push_back({file, line, std::move(what), columnsKnown ? column : 0, severity});
    };
    const std::vector<Marker> markers = markersOf(gbk);
    // Only a malformed marker clears this. An unknown name or a bad argument is reported, but the
    // marker still has its full form, so the layout can be examined.
    bool wellFormed = true;
    for (const auto& m : markers) {
        if (const auto fault = markerFault(m.text)) {
            add(m.column, "the marker " + m.text + " " + *fault +
                              ": the window runs nothing for it and waits for a click");
            wellFormed = false;
        } else if (!knownName(nameOf(m.text))) {
            add(m.column,
                "the marker " + m.text +
                    " is not one the window knows (Scroll, "
                    "WaitPad, P, E, CLS, END, PAD) and does nothing",
                Severity::Warning);
        } else if (const auto bad = argumentFault(m.text)) {
            add(m.column, "the marker " + m.text + ": " + *bad);
        }
    }
    // The steps below pair laid-out markers with written ones by their position in the list and
    // rely on each closing ")". A malformed marker would upset that pairing, so its own report is
    // the last for this page.
    if (!wellFormed) return;
    static msgwin::TextBuffer laidOut;
    msgwin::layOutText(std::string(gbk).c_str(), laidOut);
    const std::string_view laid(laidOut.data(), strnlen(laidOut.data(), laidOut.size()));
    const auto starts = laidOutMarkers(laid);
    const auto reached = reachedMarkers(laid);
    for (size_t k = 0; k < starts.size(); ++k) {
        if (std::find(reached.begin(), reached.end(), starts[k]) != reached.end()) continue;
        // The laid-out text can hold more markers than were written. One past the written list has
        // no column of its own in the source, so it is reported for the line as a whole.
        if (k < markers.size())
            add(markers[k].column, "the marker " + markers[k].text +
                                       " is never run: an odd "
                                       "number of one-byte characters (a blank, a Latin letter, a "
                                       "digit) before it on the page puts it off the window's "
                                       "two-byte steps, and it shows as text");
        else
            add(0,
                "an odd number of one-byte characters (blanks, Latin letters, digits) on "
                "the line puts its end off the window's two-byte steps: the page's wait is "
                "lost and the rest of the text shows at once");
        // One report is enough for a page: the first marker off the steps ends the check, and the
        // line count is not looked at.
        return;
    }
    // Looks only at written markers that have another one after them in the laid-out text, since a
    // wait can only follow there.
    for (size_t k = 0; k < markers.size() && k + 1 < starts.size(); ++k) {
        const std::string name = nameOf(markers[k].text);
        // Compares the 10 bytes right behind the marker with the wait, so the warning is given
        // only when no text stands between the two.
        const bool beforeWait = laid.substr(starts[k] + markers[k].text.size(), 10) == "@WaitPad()";
        if ((name == "P" || name == "E") && beforeWait)
            add(markers[k].column,
                "the marker " + markers[k].text +
                    " ends the line: the window goes on at once "
                    "to an empty page, and the line is gone before it can be read; put the marker "
                    "at the start of the line",
                Severity::Warning);
    }
    // Markers split the page into stretches and the longest one decides. One line passes silently,
    // more than one gets a warning, and more than kPageLines is an error.
    const size_t longest = longestStretch(laid, starts);
    if (longest > size_t(msgwin::kPageLines))
        add(0, "the page takes " + std::to_string(longest) + " lines of the window, more than " +
                   "the " + std::to_string(msgwin::kPageLines) +
                   " it can hold: break it into "
                   "pages");
    else if (longest > 1)
        add(0,
            std::string(kWrapWarning) + " and wraps onto " +
                std::to_string(longest) + " lines: break it into pages",
            Severity::Warning);
}

// Checks each page of an inline text on its own and reports them all at the line of the script
// statement, with columns unknown because a page's columns are not those of the quoted source.
// Menu items are measured in GBK bytes, which equal columns: six Chinese characters take 12.
void checkScriptTexts(const ScriptView& s, Diagnostics& out) {
    for (const auto& text : s.inlineTexts())
        for (std::string_view page : resources::splitOn(text.gbk, '\n'))
            checkPage(s.file, size_t(text.line), page, false, out);
    for (const auto& [pos, menu] : s.menus)
        for (const auto& item : menu.items)
            if (int(item.gbk.size()) > kMenuItemColumns)
                s.add(out, item.line,
                      "the item text is " + std::to_string(item.gbk.size()) +
                          " columns wide, and the menu list shows " +
                          std::to_string(kMenuItemColumns) +
                          " (five Chinese characters): the rest is cut off",
                      Severity::Warning);
}

}  // namespace vmtool
