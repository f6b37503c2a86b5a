// Reading an author's text file: the encoding recognised, line ends made plain line feeds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "resources/text_lines.h"

namespace resources {

// The UTF-8 text of a source file's bytes: a UTF-8 byte-order mark skipped, CR and CR LF line
// ends turned into LF. False with problem for a UTF-16 or GBK file (the problem says which)
// or a byte sequence that is not UTF-8 (the problem names its line, column and bytes).
bool decodeSource(std::span<const uint8_t> bytes, std::string& text, SourceProblem& problem);

// The 1-based column, in characters, of the byte at offset in a UTF-8 line.
size_t columnOf(std::string_view line, size_t offset);
// Where in a UTF-8 line the first character without a GBK form stands: "column C: 'X'
// (U+XXXX) has no GBK form"; nullopt when the whole line converts.
std::optional<SourceProblem> gbkProblem(std::string_view line, size_t lineNumber);

}  // namespace resources
