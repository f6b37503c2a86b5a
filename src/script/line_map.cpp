// Writing and reading the line map of an assembled scene.
#include "script/line_map.h"

#include <algorithm>
#include <charconv>

namespace script {

namespace {

// Converts between a line map and its text form: a "source NAME" line, then one "POSITION LINE"
// pair per statement. parseLineMap stops at the first bad line and explains it in problem. It also
// enforces the rising positions that lineAt's binary search depends on.
constexpr std::string_view kSourceWord = "source ";
// A map larger than any scene could need is not one.
constexpr size_t kMostStatements = 32768;

// Takes one number off the front of text and leaves the rest: "12 7" gives 12 and leaves " 7".
// Negative numbers and those too large for int fail.
bool readNumber(std::string_view& text, int& value) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    text.remove_prefix(first);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || value < 0) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return true;
}

}  // namespace

// Finds the last statement starting at or before pos. With statements at 0 and 5, position 4
// belongs to the first and 5 to the second; a position before the first statement gives 0.
int LineMap::lineAt(int pos) const {
    auto after = std::upper_bound(statements.begin(), statements.end(), pos,
                                  [](int p, const StatementSource& s) { return p < s.pos; });
    return after == statements.begin() ? 0 : std::prev(after)->line;
}

std::string formatLineMap(const std::string& source, const std::vector<StatementSource>& statements) {
    std::string text = std::string(kSourceWord) + source + "\n";
    for (const auto& s : statements)
        text += std::to_string(s.pos) + " " + std::to_string(s.line) + "\n";
    return text;
}

std::optional<LineMap> parseLineMap(std::string_view text, std::string& problem) {
    LineMap map;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack its newline; the rest of the text is then taken whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        if (number == 1) {
            if (line.substr(0, kSourceWord.size()) != kSourceWord || line.size() == kSourceWord.size()) {
                problem = "line 1: expected 'source NAME'";
                return std::nullopt;
            }
            map.source = std::string(line.substr(kSourceWord.size()));
            continue;
        }
        StatementSource s;
        // Both numbers must be present with nothing but spaces after them, so a blank line is
        // refused too.
        if (!readNumber(line, s.pos) || !readNumber(line, s.line) ||
            line.find_first_not_of(' ') != std::string_view::npos) {
            problem = "line " + std::to_string(number) + ": expected 'POSITION LINE'";
            return std::nullopt;
        }
        // Equal positions are accepted, and lineAt then returns the line of the last one.
        if (!map.statements.empty() && s.pos < map.statements.back().pos) {
            problem = "line " + std::to_string(number) + ": positions must not go back";
            return std::nullopt;
        }
        if (map.statements.size() == kMostStatements) {
            problem = "line " + std::to_string(number) + ": more statements than a scene holds";
            return std::nullopt;
        }
        map.statements.push_back(s);
    }
    // Only empty text gets here with number 0; a source line alone is a valid map without
    // statements.
    if (number == 0) {
        problem = "the map is empty";
        return std::nullopt;
    }
    return map;
}

}  // namespace script
