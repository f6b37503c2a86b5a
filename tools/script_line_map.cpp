// Writes the line map beside an assembled scene, for the game's script errors to name lines.
#include "script_line_map.h"

#include "file_io.h"
#include "script/line_map.h"

namespace vmtool {

bool writeLineMapBeside(const std::string& scriptFile, const std::string& source,
                        const script::Assembly& assembly, std::string& problem) {
    const std::string text = script::formatLineMap(source, assembly.statements);
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    return writeFile(scriptFile + ".map", {data, text.size()}, problem);
}

}  // namespace vmtool
