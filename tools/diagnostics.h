// vmtool's one form of diagnostic: FILE:LINE:COLUMN: error|warning: what, which editors jump to.
#pragma once

#include <string>
#include <vector>

namespace vmtool {

enum class Severity { Error, Warning };

struct Diagnostic {
    std::string file;
    size_t line = 0;  // 1-based; 0 for the file as a whole
    std::string what;
    size_t column = 0;  // 1-based, counted in characters; 0 when only the line is known
    Severity severity = Severity::Error;
    // "FILE:LINE:COLUMN: error: what" (column 1 when only the line is known), or
    // "FILE: error: what" for the file as a whole.
    std::string text() const;
};
using Diagnostics = std::vector<Diagnostic>;

bool hasError(const Diagnostics& diagnostics);
// In file and line order, each once.
Diagnostics sortedUnique(Diagnostics diagnostics);
// Prints sortedUnique(diagnostics) to standard error; returns the
// exit status: 1 when one of them is an error, else 0.
int report(Diagnostics diagnostics);

}  // namespace vmtool
