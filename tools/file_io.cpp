// Whole-file reads and writes of vmtool.
#include "file_io.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vmtool {

// Reads and writes whole files for the tool and reports failure as false plus a one-line problem.
// Both functions work in binary mode, keep no state between calls and leave the problem text alone
// on success.
bool readFile(const std::string& file, std::vector<uint8_t>& bytes, std::string& problem) {
    std::error_code ec;
    // With the error code form a missing path counts as no folder, so it falls through to the open
    // below, which reports the reason.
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
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            problem = file + ": cannot create: " + std::strerror(errno);
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffered bytes, so a full disk shows up in the stream state here,
        // before the rename replaces the older file.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary);
            problem = file + ": write error";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary);
        problem = file + ": cannot replace: " + ec.message();
        return false;
    }
    return true;
}

}  // namespace vmtool
