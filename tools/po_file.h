// The gettext PO form translators' tools read and write: entries of a context, a source text
// and its translation, with the comments and flags around them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "resources/text_lines.h"

namespace vmtool {

struct PoEntry {
    std::vector<std::string> notes;       // "#." lines: what the translator must keep
    std::vector<std::string> references;  // "#:" lines: "FILE:LINE"
    bool fuzzy = false;                   // "#, fuzzy": a guess nobody has confirmed
    std::string context, id, translation;
    size_t line = 0;    // the line of the translation's first text (of its msgstr when empty)
    size_t column = 0;  // the column of that text's first character
};

// Reads a PO (or POT) file. The header (the entry whose msgid is empty) and obsolete "#~"
// entries are left out. False with the problem of the first malformed line.
bool parsePo(std::string_view source, std::vector<PoEntry>& entries,
             resources::SourceProblem& problem);

// Writes the entries as a template: a fixed header (no date, so the same sources give the
// same file) and every msgstr empty.
std::string writePot(const std::vector<PoEntry>& entries);

}  // namespace vmtool
