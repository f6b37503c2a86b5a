// The line map beside an assembled scene ("X.SCR.map"): for each statement's first byte, the
// source line it was written on, so that a script error can name that line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_assembler.h"

namespace script {

struct LineMap {
    std::string source;  // the source file as the author named it
    std::vector<StatementSource> statements;  // ascending positions
    // The line of the statement whose bytes hold pos; 0 when no statement does.
    int lineAt(int pos) const;
};

// The map's text: "source NAME", then one "POS LINE" a statement.
std::string formatLineMap(const std::string& source, const std::vector<StatementSource>& statements);
// Reads a map's text; nullopt with problem ("line N: ...") when it is not one.
std::optional<LineMap> parseLineMap(std::string_view text, std::string& problem);

}  // namespace script
