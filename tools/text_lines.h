// vmtool's names for the engine's line and word splitting of the text forms.
#pragma once

#include "resources/text_lines.h"

namespace vmtool {

using resources::parseNumber;
using resources::sourceLines;
using resources::SourceProblem;
using resources::splitOn;
using resources::splitWords;

}  // namespace vmtool
