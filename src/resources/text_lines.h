// Line and word splitting for the text forms authors write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

// What is wrong with a source file, and on which line (1-based; 0 for the file as a whole).
struct SourceProblem {
    size_t line = 0;
    std::string what;
    size_t column = 0;  // 1-based in characters; 0 when only the line is known
    // "line N: what", or what alone for the file as a whole.
    std::string text() const;
};

// Lines of a source file: split at line feeds, a carriage return before one dropped, and
// the line feed at the end of the file ending the last line rather than starting another.
std::vector<std::string_view> sourceLines(std::string_view text);
// Every piece between separators, empty ones included ("" gives one empty piece).
std::vector<std::string_view> splitOn(std::string_view text, char separator);
// Words separated by blanks or tabs.
std::vector<std::string_view> splitWords(std::string_view line);
// A decimal number (optionally negative) within [low, high]; nullopt for anything else.
std::optional<long> parseNumber(std::string_view word, long low, long high);

}  // namespace resources
