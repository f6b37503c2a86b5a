// Line and word splitting for the text forms authors write.
#include "resources/text_lines.h"

namespace resources {

std::string SourceProblem::text() const {
    return line ? "line " + std::to_string(line) + ": " + what : what;
}

// The pieces are views into text, so the text must outlive them. "a,,b" split at a comma gives
// "a", "" and "b".
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        // At the last piece end is npos; the huge count that end - start then makes is cut by
        // substr to what remains.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> sourceLines(std::string_view text) {
    // Without this, splitOn would turn an empty file into one empty line.
    if (text.empty()) return {};
    // Only one line feed goes: "a\n\n" still gives "a" and an empty line.
    if (text.back() == '\n') text.remove_suffix(1);
    auto lines = splitOn(text, '\n');
    for (auto& line : lines)
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return lines;
}

std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<long> parseNumber(std::string_view word, long low, long high) {
    const bool negative = !word.empty() && word[0] == '-';
    if (negative) word.remove_prefix(1);
    // Nine digits at most, leading zeros included, keep value at 999,999,999 or less, which fits
    // even a 32-bit long.
    if (word.empty() || word.size() > 9) return std::nullopt;
    long value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace resources
