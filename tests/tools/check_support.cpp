// The scratch-folder runner of the check tests.
#include "check_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch_folder.h"

namespace check_support {

namespace fs = std::filesystem;

Outcome runOver(int (*command)(const vmtool::Args&), const Files& files,
                std::vector<std::string> args) {
    const fs::path root = testing_support::makeScratchFolder("check");
    for (const auto& [name, bytes] : files) {
        fs::create_directories((root / name).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // the command reads them.
        std::ofstream(root / name, std::ios::binary) << bytes;
    }
    // Subcommand words such as disasm hold neither character and stay as they are.
    for (auto& a : args)
        if (a.find_first_of("./") != std::string::npos) a = (root / a).string();
    testing::internal::CaptureStderr();
    Outcome run;
    run.status = command(args);
    std::istringstream err(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(err, line);) {
        // Cuts the folder's random name, so /tmp/check_ab12cd/s.vms:1:1 becomes s.vms:1:1 and can
        // be compared exactly.
        if (line.rfind(root.string() + "/", 0) == 0) line.erase(0, root.string().size() + 1);
        // Drops the lines that check prints under its own name; the pack message, which starts
        // with "vmtool: ", is kept.
        if (line.rfind("vmtool check: ", 0) != 0) run.lines.push_back(line);
    }
    fs::remove_all(root);
    return run;
}

Outcome check(const std::string& script, const std::string& messages) {
    return runOver(vmtool::runCheck, {{"s.vms", script}, {"s.txt", messages}}, {"s.vms"});
}

}  // namespace check_support
