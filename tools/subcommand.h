// vmtool's subcommands: each is a name, a one-line summary and a function over its arguments.
#pragma once

#include <string>
#include <vector>

namespace vmtool {

using Args = std::vector<std::string>;

struct Subcommand {
    const char* name;
    const char* summary;
    int (*run)(const Args& args);  // args after the subcommand name; returns the exit status
};

// Prints "vmtool: <message>" to standard error and returns 1, for one-line failures.
int fail(const std::string& message);
// True if args ask for help ("--help" or "-h" anywhere).
bool wantsHelp(const Args& args);

int runMedium(const Args& args);
int runScript(const Args& args);
int runPrs(const Args& args);
int runPack(const Args& args);
int runMsg(const Args& args);
int runSchedule(const Args& args);
int runScenario(const Args& args);
int runCheck(const Args& args);
int runList(const Args& args);
int runPicture(const Args& args);
int runGraph(const Args& args);
int runSheet(const Args& args);
int runText(const Args& args);
int runExplore(const Args& args);

}  // namespace vmtool
