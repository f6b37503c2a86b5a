// Runs vmtool subcommands over files written to a scratch folder, for the check tests.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "subcommand.h"

namespace check_support {

struct Outcome {
    int status = 0;
    std::vector<std::string> lines;  // standard error, paths relative to the scratch folder
};

using Files = std::vector<std::pair<std::string, std::string>>;

// Writes the files (names may hold folders) and runs the command; the arguments that hold a
// '.' or a '/' name files or folders relative to the scratch folder.
Outcome runOver(int (*command)(const vmtool::Args&), const Files& files,
                std::vector<std::string> args);
// vmtool check over the scene s.vms with its message text s.txt.
Outcome check(const std::string& script, const std::string& messages);

}  // namespace check_support
