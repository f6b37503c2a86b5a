// Reading an author's text file from disk, decoded by the engine's source-text reader.
#pragma once

#include <string>

#include "diagnostics.h"
#include "resources/source_text.h"
#include "resources/text_lines.h"

namespace vmtool {

using resources::columnOf;
using resources::decodeSource;
using resources::gbkProblem;

// Reads and decodes a source file; false with the diagnostic filled.
bool readSourceFile(const std::string& file, std::string& text, Diagnostic& problem);

}  // namespace vmtool
