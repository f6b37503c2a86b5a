// The line map that `vmtool script asm --map` writes beside an assembled scene.
#pragma once

#include <string>

#include "script/script_assembler.h"

namespace vmtool {

// Writes OUT.map for the script OUT assembled from source; false with problem on failure.
bool writeLineMapBeside(const std::string& scriptFile, const std::string& source,
                        const script::Assembly& assembly, std::string& problem);

}  // namespace vmtool
