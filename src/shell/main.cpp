// Velmoranth: the game program.
#include "shell/window/app.h"

#include <cstdio>

// Turns the arguments into a CommandLine, then prints a text or runs the game. A bad argument ends
// with status 2; help and version end with 0, and help wins when both are given.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    shell::CommandLine commandLine;
    std::string error;
    if (!shell::parseCommandLine(args, commandLine, error)) {
        std::fprintf(stderr, "Velmoranth: %s\n", error.c_str());
        return 2;
    }
    if (commandLine.showHelp) {
        std::fputs(shell::usageText(), stdout);
        return 0;
    }
    if (commandLine.showVersion) {
        std::printf("%s\n", shell::versionText());
        return 0;
    }
    return shell::runApplication(commandLine);
}
