// Finds the texts a player reads in scenario sources through the sources' own readers.
#include "text_units.h"

#include <algorithm>
#include <set>

#include "place_texts.h"
#include "resources/message_text.h"
#include "resources/text_lines.h"
#include "scene_lint.h"
#include "scenario_folder.h"
#include "script/script_assembler.h"
#include "source_text.h"

namespace vmtool {

namespace fs = std::filesystem;

namespace {

// The part must be a view into the text's own bytes; for a copy the difference of the pointers
// means nothing. An empty result of quotedOn is no such view, which is why scriptUnits drops it
// through showsText first.
size_t offsetIn(std::string_view text, std::string_view part) {
    return size_t(part.data() - text.data());
}

// True when the text shows something besides markers, "~" and blanks.
bool showsText(std::string_view text) {
    // Cuts each listed marker out of a copy once; a repeated marker is listed as often as it
    // stands, so all its copies go. "~ @CLS()" leaves a blank and shows nothing, while "@@" is no
    // marker and counts as shown text.
    std::string rest(text);
    for (const std::string& m : markersOf(text)) rest.erase(rest.find(m), m.size());
    return rest.find_first_not_of(" \t") != std::string::npos;
}

// The contents of the first quoted text of a script line, escapes as written.
std::string_view quotedOn(std::string_view line) {
    const size_t open = line.find('"');
    if (open == std::string_view::npos) return {};
    for (size_t i = open + 1; i < line.size(); ++i) {
        // Steps over the character after a backslash, so the quote in \" does not end the text.
        // The result stays a view into the line, which offsetIn depends on.
        if (line[i] == '\\') ++i;
        else if (line[i] == '"') return line.substr(open + 1, i - open - 1);
    }
    return {};
}

}  // namespace

// The one list of markers shared by the template's notes, the test for shown text, the search for
// place keys and the comparison of a translation with its source. "~@@x @P(C,1)" gives "~" and
// "@P(C,1)"; the "@@" is skipped as a pair, so its second half starts no marker.
std::vector<std::string> markersOf(std::string_view text) {
    std::vector<std::string> markers;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '~') {
            markers.emplace_back("~");
        } else if (text[i] == '@' && i + 1 < text.size() && text[i + 1] == '@') {
            ++i;
        } else if (text[i] == '@') {
            // Without a closing ")" the search gives npos, and the smaller value, the last byte,
            // makes the marker run to the end of the text.
            const size_t close = std::min(text.find(')', i), text.size() - 1);
            markers.emplace_back(text.substr(i, close - i + 1));
            i = close;
        } else if (text[i] == '{') {
            const size_t close = text.find('}', i);
            // Braces around anything but a place key are plain text. The scan then goes on right
            // after "{", so markers inside them are still found.
            if (close != std::string_view::npos && isPlaceKey(text.substr(i + 1, close - i - 1))) {
                markers.emplace_back(text.substr(i, close - i + 1));
                i = close;
            }
        }
    }
    return markers;
}

// A text that does not parse gives no units, and the reason is not passed on from here. Otherwise
// the parsed messages tell which source lines are pages, and the units are cut from those lines as
// written.
std::vector<TextUnit> messageUnits(const std::string& scene, std::string_view text) {
    std::vector<TextUnit> units;
    resources::MessageSources messages;
    resources::SourceProblem problem;
    if (!resources::parseMessages(text, messages, problem)) return units;
    const auto lines = resources::sourceLines(text);
    for (const auto& [number, message] : messages) {
        if (message.gbk.empty()) continue;
        // In the parsed message a newline separates pages, and each page is one source line, so
        // two newlines mean three lines to visit.
        const size_t pages = size_t(std::count(message.gbk.begin(), message.gbk.end(), '\n')) + 1;
        for (size_t page = 0; page < pages && message.line + page < lines.size(); ++page) {
            const std::string_view line = lines[message.line + page];
            const std::string_view shown = resources::unescapedTextLine(line);
            // A page with nothing to translate is left out but keeps its number, so the page after
            // a marker-only page 2 is still page 3.
            if (!showsText(shown)) continue;
            // The id is the text without its escape, but the offset and length cover the whole
            // line as written. A replacement therefore overwrites the escape too and has to bring
            // its own.
            units.push_back({TextKind::Page,
                             scene + " message " + std::to_string(number) + " page " +
                                 std::to_string(page + 1),
                             std::string(shown), message.line + page + 1, offsetIn(text, line),
                             line.size()});
        }
    }
    // The messages come in the order of their container, not of the file. replaced() copies the
    // text between one unit and the next, so the offsets must rise.
    std::sort(units.begin(), units.end(),
              [](const TextUnit& a, const TextUnit& b) { return a.offset < b.offset; });
    return units;
}

// Lets the assembler find the menu items and inline texts, then cuts each from the quotes on its
// source line. A script with assembly errors gives no units.
std::vector<TextUnit> scriptUnits(const std::string& scene, std::string_view text) {
    std::vector<TextUnit> units;
    const script::Assembly assembly = script::assembleScript(text);
    if (!assembly.errors.empty()) return units;
    const ScriptView view = viewOf(scene, assembly);
    std::vector<std::pair<int, TextKind>> lines;
    for (const auto& [pos, menu] : view.menus)
        for (const auto& item : menu.items) lines.emplace_back(item.line, TextKind::Item);
    for (const auto& inline_ : view.inlineTexts()) lines.emplace_back(inline_.line, TextKind::Inline);
    // Sorting puts the texts in file order, for the numbering as well as for replaced(). Equal
    // pairs are then neighbours, and unique drops them, so a line listed twice for the same kind
    // is counted once.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    const auto source = resources::sourceLines(text);
    int items = 0, texts = 0;
    for (const auto& [line, kind] : lines) {
        const std::string_view quoted = quotedOn(source[size_t(line) - 1]);
        const bool item = kind == TextKind::Item;
        // Items and inline texts are numbered apart, and before the test for shown text. If the
        // second of three items holds only markers, the others are still item 1 and item 3, and
        // their contexts do not shift.
        const int number = item ? ++items : ++texts;
        if (!showsText(quoted)) continue;
        units.push_back({kind, scene + (item ? " item " : " text ") + std::to_string(number),
                         std::string(quoted), size_t(line), offsetIn(text, quoted),
                         quoted.size()});
    }
    return units;
}

// Keeps only keys that some template shows, so a text no player would see is not offered for
// translation. translatedPlaceTexts builds the same "places PLACE KEY" context, and the two must
// stay alike.
std::vector<TextUnit> placeUnits(std::string_view text, const std::vector<std::string>& shown) {
    std::vector<TextUnit> units;
    for (const PlaceTextLine& l : placeTextLines(text))
        if (std::find(shown.begin(), shown.end(), l.key) != shown.end() && showsText(l.text))
            units.push_back({TextKind::Place,
                             "places " + std::string(l.place) + " " + std::string(l.key),
                             std::string(l.text), l.line, offsetIn(text, l.text), l.text.size()});
    return units;
}

namespace {

// The source files of a folder's scenes and templates, or of a lone scene's script.
bool sourceFiles(const fs::path& root, std::set<fs::path>& files, Diagnostics& problems) {
    std::error_code ec;
    if (root.extension() == ".vms" && fs::is_regular_file(root, ec)) {
        files.insert(root);
        fs::path messages = root;
        // replace_extension changes the path inside the condition, so the insert takes the .txt
        // name. The message text is optional for a lone scene.
        if (fs::is_regular_file(messages.replace_extension(".txt"), ec)) files.insert(messages);
        return true;
    }
    ScenarioFolder folder;
    readScenarioFolder(root, folder, problems);
    // The set holds each path once, even when scenes share a file, and gives the files out in path
    // order.
    for (const auto& [base, scene] : folder.scenes) files.insert({scene.script, scene.messages});
    return !hasError(problems);
}

}  // namespace

// Works in two passes, because place texts can be chosen only when all template texts are known:
// the first reads each file and gathers the keys, the second cuts the units. The place texts come
// last.
bool collectTexts(const fs::path& root, std::vector<SourceUnits>& out, Diagnostics& problems) {
    std::set<fs::path> files;
    if (!sourceFiles(root, files, problems)) return false;
    const fs::path base = root.extension() == ".vms" ? root.parent_path() : root;
    std::vector<std::string> shownKeys;
    std::vector<std::pair<fs::path, std::string>> texts;
    for (const fs::path& file : files) {
        std::string text;
        Diagnostic d;
        if (!readSourceFile(file.string(), text, d)) {
            problems.push_back(std::move(d));
            // Goes on after a file that cannot be read, so one run reports them all; the error
            // recorded here makes the final result false.
            continue;
        }
        if (file.parent_path().filename() == "templates" && file.extension() == ".txt")
            for (const std::string& m : markersOf(text))
                if (m.front() == '{') shownKeys.push_back(m.substr(1, m.size() - 2));
        texts.emplace_back(file, std::move(text));
    }
    for (const auto& [file, text] : texts) {
        const std::string scene = file.stem().string();
        out.push_back({fs::relative(file, base).generic_string(),
                       file.extension() == ".vms" ? scriptUnits(scene, text)
                                                  : messageUnits(scene, text)});
    }
    const fs::path places = root / "templates" / "places.txt";
    std::string text;
    Diagnostic d;
    if (fs::exists(places) && readSourceFile(places.string(), text, d))
        out.push_back({"templates/places.txt", placeUnits(text, shownKeys)});
    return !hasError(problems);
}

}  // namespace vmtool
