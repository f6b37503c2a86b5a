// The scenario authors' assembly language for scripts, both ways.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct AssemblyError {
    int line = 0;  // 1-based source line
    std::string message;
    int column = 0;  // 1-based in characters; 0 when the line as a whole is meant
};

// Where a statement's bytes begin and the line it was written on.
struct StatementSource {
    int pos = 0;
    int line = 0;
    bool command = false;  // a command, not a menu, an item, a text or bytes
    bool menu = false;     // the head of a menu block
};

struct Assembly {
    std::vector<uint8_t> bytes;
    std::vector<AssemblyError> errors;        // empty on success
    std::vector<StatementSource> statements;  // in order of position, on success
};

// Assembles the source text (UTF-8) into script bytes.
Assembly assembleScript(std::string_view source);
// Writes a script as source text that assembles back to the same bytes.
std::string disassembleScript(std::span<const uint8_t> script);

// Operator spellings, shared by both directions; nullptr for a code without one.
const char* comparisonSpelling(int code);
const char* assignmentSpelling(int code);

}  // namespace script
