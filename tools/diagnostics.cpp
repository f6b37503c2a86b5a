// vmtool's diagnostics, printed one form for every subcommand.
#include "diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace vmtool {

std::string Diagnostic::text() const {
    const std::string kind = severity == Severity::Error ? "error: " : "warning: ";
    if (!line) return file + ": " + kind + what;
    return file + ":" + std::to_string(line) + ":" + std::to_string(column ? column : 1) + ": " +
           kind + what;
}

bool hasError(const Diagnostics& diagnostics) {
    return std::any_of(diagnostics.begin(), diagnostics.end(),
                       [](const Diagnostic& d) { return d.severity == Severity::Error; });
}

Diagnostics sortedUnique(Diagnostics diagnostics) {
    // Severity is not part of the key: of two entries alike in all else, the one added first
    // stays, as the sort is stable.
    const auto key = [](const Diagnostic& d) { return std::tie(d.file, d.line, d.column, d.what); };
    std::stable_sort(diagnostics.begin(), diagnostics.end(),
                     [&](const Diagnostic& a, const Diagnostic& b) { return key(a) < key(b); });
    // unique drops only neighbours, so it relies on the sort above using the same key.
    diagnostics.erase(
        std::unique(diagnostics.begin(), diagnostics.end(),
                    [&](const Diagnostic& a, const Diagnostic& b) { return key(a) == key(b); }),
        diagnostics.end());
    return diagnostics;
}

int report(Diagnostics diagnostics) {
    diagnostics = sortedUnique(std::move(diagnostics));
    for (const auto& d : diagnostics) std::fprintf(stderr, "%s\n", d.text().c_str());
    return hasError(diagnostics) ? 1 : 0;
}

}  // namespace vmtool
