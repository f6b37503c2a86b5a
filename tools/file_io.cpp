// Whole-file reads and writes of vmtool.
#include "file_io.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/host/host_files.h"

namespace vmtool {

// Reads take a whole file into memory, and writes hand the whole content to platform::replaceFile;
// failure comes back as false with a one-line text that starts with the file's name.
bool readFile(const std::string& file, std::vector<uint8_t>& bytes, std::string& problem) {
    std::error_code ec;
    // The error_code overload does not throw: a path that does not exist counts as no folder here
    // and gets its message from the failed open below.
    if (std::filesystem::is_directory(file, ec)) {
        problem = file + ": is a folder, not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = file + ": cannot open: " + std::strerror(errno);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        problem = file + ": read error";
        return false;
    }
    return true;
}

bool writeFile(const std::string& file, std::span<const uint8_t> bytes, std::string& problem) {
    const std::string_view blocks[] = {
        {reinterpret_cast<const char*>(bytes.data()), bytes.size()}};
    std::string error;
    // Only Done counts as written; any other status ends in false with the text replaceFile gave.
    if (platform::replaceFile(file, file + ".tmp", blocks, error) == platform::ReplaceStatus::Done)
        return true;
    problem = file + ": " + error;
    return false;
}

bool writeFile(const std::string& file, std::span<const uint8_t> bytes) {
    std::string problem;
    return writeFile(file, bytes, problem);
}

}  // namespace vmtool
