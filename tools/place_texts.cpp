// The per-place text table of the templates, and the filling of a template's {key}s.
#include "place_texts.h"

#include <optional>

namespace vmtool {

namespace {

// Reads the table of texts that differ from place to place and puts them into a template where a
// {key} stands. parsePlaceTexts builds one map per place, and fillPlaceTexts takes one such map
// with one template. Table and templates share the isKey rule, so a key the table accepts is also
// recognised in a template. Both append to the caller's problem list and carry on, so one run
// shows all the problems.
bool isKeyStart(char c) { return c >= 'a' && c <= 'z'; }
bool isKeyChar(char c) { return isKeyStart(c) || (c >= '0' && c <= '9') || c == '_'; }

// day_2 is a key; 2day, _day, Day and an empty word are not.
bool isKey(std::string_view word) {
    if (word.empty() || !isKeyStart(word[0])) return false;
    for (char c : word)
        if (!isKeyChar(c)) return false;
    return true;
}

// The rest of the line after its first two words and the blanks that follow them.
std::string_view textAfterTwoWords(std::string_view line) {
    // In "3 name  The old mill" the first word ends at 1 and the second at 6, and the text starts
    // at 8. Cutting the line rather than joining its words keeps the spacing inside the text.
    size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        if (at == std::string_view::npos) return {};
    }
    at = line.find_first_not_of(" \t", at);
    return at == std::string_view::npos ? std::string_view() : line.substr(at);
}

}  // namespace

bool isPlaceKey(std::string_view word) { return isKey(word); }

std::vector<PlaceTextLine> placeTextLines(std::string_view source) {
    std::vector<PlaceTextLine> lines;
    size_t lineNumber = 0;
    for (std::string_view line : resources::sourceLines(source)) {
        // Counted before any line is skipped, so blank and comment lines keep the numbers true to
        // the source.
        ++lineNumber;
        const auto w = resources::splitWords(line);
        if (w.size() < 3 || w[0][0] == '#' || !isKey(w[1])) continue;
        lines.push_back({lineNumber, w[0], w[1], textAfterTwoWords(line)});
    }
    return lines;
}

bool parsePlaceTexts(std::string_view source, int places, std::vector<PlaceTexts>& table,
                     std::vector<resources::SourceProblem>& problems) {
    // The list may already hold problems from elsewhere; only those added here make the result
    // false.
    const size_t before = problems.size();
    PlaceTexts shared;
    std::vector<PlaceTexts> own(static_cast<size_t>(places));
    size_t lineNumber = 0;
    for (std::string_view line : resources::sourceLines(source)) {
        ++lineNumber;
        const auto w = resources::splitWords(line);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string_view text = textAfterTwoWords(line);
        // -1 stands for "*" and can't clash with a place, since numbers start at 0.
        const auto place =
            w[0] == "*" ? std::optional<long>(-1) : resources::parseNumber(w[0], 0, places - 1);
        if (!place || w.size() < 3 || !isKey(w[1]) || w[1] == "place") {
            problems.push_back({lineNumber, "expected 'PLACE KEY TEXT': PLACE 0 to " +
                                                std::to_string(places - 1) +
                                                " or *, KEY lower-case letters, digits and _ "
                                                "(not 'place', every place's own number)"});
            continue;
        }
        PlaceTexts& texts = *place < 0 ? shared : own[size_t(*place)];
        // The first text is kept and a repeat is reported. "*" and a number may both give a key,
        // as they fill different maps.
        if (!texts.emplace(std::string(w[1]), std::string(text)).second)
            problems.push_back({lineNumber, "gives " + std::string(w[0]) + " " +
                                                std::string(w[1]) + " a second time"});
    }
    // Shared texts go in first and each place's own replace them, whatever the order of the lines.
    // With 3 places, "* inn closed" and "2 inn open" give closed, closed, open.
    table.assign(size_t(places), shared);
    for (size_t p = 0; p < own.size(); ++p)
        for (auto& [key, text] : own[p]) table[p][key] = text;
    return problems.size() == before;
}

std::string fillPlaceTexts(std::string_view source, const PlaceTexts& texts,
                           std::vector<resources::SourceProblem>& problems) {
    std::string out;
    size_t line = 1;
    for (size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (c == '\n') ++line;
        const size_t close = c == '{' ? source.find('}', i) : std::string_view::npos;
        // A key holds no newline, so jumping past the closing brace never skips one that the line
        // count needs. Braces around anything else are copied as they are.
        if (close != std::string_view::npos && isKey(source.substr(i + 1, close - i - 1))) {
            const std::string key(source.substr(i + 1, close - i - 1));
            const auto found = texts.find(key);
            if (found != texts.end()) {
                // The text goes straight to the output and is not searched for further keys.
                out += found->second;
                i = close + 1;
                continue;
            }
            const auto place = texts.find("place");
            problems.push_back({line, "{" + key + "}: templates/places.txt gives place " +
                                          (place == texts.end() ? "?" : place->second) +
                                          " no text for '" + key + "'"});
        }
        // For an unknown key only the brace is copied here; the following rounds copy the rest
        // unchanged.
        out += c;
        ++i;
    }
    return out;
}

}  // namespace vmtool
