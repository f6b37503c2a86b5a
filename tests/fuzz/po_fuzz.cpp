// Fuzzes the PO reader: arbitrary bytes as a translation file; what it reads writes back as a
// template that reads to the same entries, and every translation lays out as Latin text.
#include <cstdint>
#include <string>
#include <vector>

#include "latin_layout.h"
#include "po_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    std::vector<vmtool::PoEntry> entries;
    resources::SourceProblem problem;
    if (!vmtool::parsePo(source, entries, problem)) {
        if (problem.line == 0) __builtin_trap();  // a refusal names its line
        return 0;
    }
    std::vector<vmtool::PoEntry> again;
    if (!vmtool::parsePo(vmtool::writePot(entries), again, problem) ||
        again.size() != entries.size())
        __builtin_trap();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (again[i].context != entries[i].context || again[i].id != entries[i].id ||
            !again[i].translation.empty())
            __builtin_trap();
        vmtool::mostlySingleByte(entries[i].translation);
        vmtool::layOutLatin(entries[i].translation);
    }
    return 0;
}
