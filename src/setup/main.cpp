// setup: the installer. With no argument it shows its windows; --unattended and
// --uninstall do their work without them.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "setup/gtk_ui.h"
#include "setup/menu_items.h"
#include "setup/unattended.h"

namespace {

// Picks one mode from the first argument and returns its exit status. No arguments means the
// windowed installer, which needs a display; the unattended mode reports through StderrPrompter
// instead. Uninstalling uses GTK when it may have to ask and a display opens, and StderrPrompter
// otherwise. Argument errors are reported before the chosen mode does any work.
constexpr const char* kUsage =
    "Usage: setup [--unattended [FOLDER] | --uninstall [--delete-saves]]\n"
    "Run it from the game's medium folder. Without arguments it shows the installer.\n"
    "  --unattended [FOLDER]   install without dialogs into FOLDER (a Windows path such as\n"
    "                          C:\\Games\\Velmoranth; default: the folder the dialog proposes)\n"
    "  --uninstall             remove the menu entries and the recorded folders; the saves\n"
    "                          are kept unless you agree to delete them\n"
    "  --delete-saves          with --uninstall: delete the SaveData folder without asking\n"
    "  --help, --version\n";

int badArguments(const std::string& what) {
    std::fprintf(stderr, "setup: %s (try --help)\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Copied before gtk_init_check gets argc and argv, which it may change by removing options it
    // handles itself. The mode is therefore chosen from what the user typed, and GTK's own options
    // are refused as unknown.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const setup::Programs programs = setup::programsBesideInstaller();
    if (args.empty()) {
        // Unlike gtk_init, this returns false without a display instead of ending the process,
        // which leaves room for the hint about --unattended.
        if (!gtk_init_check(&argc, &argv)) {
            std::fprintf(stderr, "setup: cannot open the display; use --unattended without one\n");
            return 1;
        }
        return setup::gtk::runInstaller(programs);
    }
    const std::string& mode = args[0];
    if (mode == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (mode == "--version") {
        // The literals are joined at compile time, so VM_VERSION has to be a string literal.
        std::puts("setup (Velmoranth) " VM_VERSION);
        return 0;
    }
    if (mode == "--unattended") {
        if (args.size() > 2) return badArguments("--unattended takes at most one folder");
        setup::StderrPrompter prompter;
        return setup::installUnattended(args.size() == 2 ? args[1] : "", programs, prompter);
    }
    if (mode == "--uninstall") {
        // True just for the exact pair "--uninstall --delete-saves"; a misspelt second argument is
        // refused below rather than taken as a plain uninstall.
        const bool deleteSaves = args.size() == 2 && args[1] == "--delete-saves";
        if (args.size() > 2 || (args.size() == 2 && !deleteSaves))
            return badArguments("--uninstall takes only --delete-saves");
        // Started from the menu there is a display to ask on; from a script there may be none.
        if (!deleteSaves && gtk_init_check(&argc, &argv)) {
            // With --delete-saves the condition stops before GTK is initialised, as there is
            // nothing to ask about the saves.
            setup::gtk::GtkPrompter prompter(nullptr);
            return setup::uninstall(false, programs, prompter);
        }
        // Serves both --delete-saves and a plain uninstall without a display; deleteSaves still
        // tells the two apart.
        setup::StderrPrompter prompter;
        return setup::uninstall(deleteSaves, programs, prompter);
    }
    return badArguments("unknown option '" + mode + "'");
}
