// Fuzzes `vmtool scenario build`: the input is a folder of scenario sources, each file
// introduced by a line "%% PATH", built as the tool builds it; a build that succeeds leaves
// every pack the game reads.
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_folder.h"
#include "subcommand.h"

namespace {

// Paths of letters, digits, "_", "." and "/" only, with no ".." and at most three levels:
// anything else stays out of the folder.
bool plainPath(std::string_view path) {
    if (path.empty() || path.size() > 40 || path.front() == '/' ||
        path.find("..") != std::string_view::npos)
        return false;
    int slashes = 0;
    for (char c : path) {
        if (c == '/') ++slashes;
        else if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.')
            return false;
    }
    return slashes <= 2;
}

void writeSources(const std::filesystem::path& root, std::string_view input) {
    std::ofstream out;
    int files = 0;
    while (!input.empty()) {
        const size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
        if (line.rfind("%% ", 0) == 0) {
            out.close();
            const std::string_view path = line.substr(3);
            if (!plainPath(path) || ++files > 48) continue;
            const auto file = root / path;
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            out.open(file, std::ios::binary | std::ios::app);
        } else if (out.is_open()) {
            out << line << '\n';
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto work = fuzz::freshScratchFolder("scenario_source");
    writeSources(work / "src", {reinterpret_cast<const char*>(data), size});
    const int status = vmtool::runScenario({"build", (work / "src").string(), (work / "out").string()});
    if (status == 0 && !std::filesystem::is_regular_file(work / "out/SYSTEM/SCHEDULE.DAT"))
        __builtin_trap();
    if (status != 0 && status != 1) __builtin_trap();
    return 0;
}
