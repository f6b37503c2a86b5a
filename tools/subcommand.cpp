// The helpers every subcommand shares, in the tools library so that tests can run subcommands.
#include "subcommand.h"

#include <cstdio>

namespace vmtool {

int fail(const std::string& message) {
    std::fprintf(stderr, "vmtool: %s\n", message.c_str());
    return 1;
}

bool wantsHelp(const Args& args) {
    for (const auto& a : args)
        if (a == "--help" || a == "-h") return true;
    return false;
}

}  // namespace vmtool
