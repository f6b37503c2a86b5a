// Reading an author's text file from disk, decoded by the engine's source-text reader.
#include "source_text.h"

#include <cstdint>
#include <vector>

#include "file_io.h"

namespace vmtool {

bool readSourceFile(const std::string& file, std::string& text, Diagnostic& problem) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!readFile(file, bytes, why)) {
        const std::string prefix = file + ": ";
        problem = {file, 0, why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why};
        return false;
    }
    resources::SourceProblem p;
    if (decodeSource(bytes, text, p)) return true;
    problem = {file, p.line, p.what, p.column};
    return false;
}

}  // namespace vmtool
