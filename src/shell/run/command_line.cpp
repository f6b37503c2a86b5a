// Parses the command line; a player never needs any of it.
#include "shell/run/command_line.h"

#include <algorithm>
#include <charconv>

#include "core/menu_items.h"

namespace shell {

namespace {

// Turns the argument list into a CommandLine in one pass, then checks which options may stand
// together. A failure ends the parse at once, so out may already hold the options read before it.
// The option branches share small helpers that fetch the next argument and check its range, and
// those end here, where a text counts as a number only if the whole of it is one and it lies
// within both limits.
bool parseNumber(const std::string& text, long low, long high, long& value) {
    const char* end = text.data() + text.size();
    // from_chars accepts no leading space or plus sign and stops at the first character that does
    // not fit. For "12x" it reads 12 without an error, and only the test of ptr against end
    // refuses the text. A number too large for a long is reported through ec.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= low && value <= high;
}

// "0,1,0": the items to choose, counted from 0 in the order the menu shows them.
bool parseChoices(const std::string& text, std::vector<int>& choices, std::string& error) {
    // Items gather in a local list, so a bad item leaves choices untouched, and a good list
    // replaces an earlier one instead of adding to it.
    std::vector<int> read;
    size_t from = 0;
    for (;;) {
        // With no comma left, find gives npos and min turns it into the text's length, which marks
        // the last item. "0,1,0" gives 1, 3 and then 5, the length.
        const size_t comma = std::min(text.find(',', from), text.size());
        long n = 0;
        // An empty piece is not a number, so an empty text, "0,,1" and "0," are refused. After a
        // final comma from equals the length, which substr allows and answers with an empty
        // string.
        if (!parseNumber(text.substr(from, comma - from), 0, core::kMenuSlots - 1, n)) {
            error = "--choose: expected item numbers from 0 to " +
                    std::to_string(core::kMenuSlots - 1) + " separated by commas, got '" + text + "'";
            return false;
        }
        read.push_back(static_cast<int>(n));
        if (comma == text.size()) {
            choices = read;
            return true;
        }
        from = comma + 1;
    }
}

}  // namespace

// The ranges in this text are written by hand and must be kept in step with the limits in
// parseCommandLine, such as 0 to 23 for a slot and 1 to 4 for the scale.
const char* usageText() {
    return "Usage: Velmoranth [options]\n"
           "  --headless                 no window, no sound device; virtual clock\n"
           "  --frames N                 stop after N frame ticks (headless; default 600)\n"
           "  --ms-per-frame M           virtual clock step in ms (default 16)\n"
           "  --input FILE               scripted input, one \"FRAME EVENT ARGS\" a line\n"
           "  --trace FILE               write every trace line to FILE\n"
           "  --snap N:FILE.png          write the picture after frame N (repeatable)\n"
           "  --snap-dialog FILE.png     headless: write each message or About box as drawn\n"
           "  --dump-state FILE          write the game state as JSON at exit\n"
           "  --source-dir DIR           the installation medium folder\n"
           "  --install-dir DIR          the install folder (saves go to DIR/SaveData)\n"
           "  --trace-frames             start each trace line with its frame number\n"
           "  --trace-all                also trace what a waiting menu repeats every frame\n"
           "  --run-script F.SCR|F.vms   start in the day mode with this scene; end with it\n"
           "  --messages F.MSG|F.txt     the scene's message block (with --run-script)\n"
           "  --watch [FOLDER]           rebuild and restart the scene, or the game from the\n"
           "                             scenario FOLDER, when its files change\n"
           "  --auto                     click through every wait after a short pause\n"
           "  --choose I,J,...           answer the menus in order with these items (from 0)\n"
           "  --new-game [G]             start in the day loop of a new game (guide G, 0 to 6)\n"
           "  --load-slot N              start in the day loop with save slot N (0-23) loaded\n"
           "  --day D, --hour H[:MM], --place P, --set W1=6,F300=1\n"
           "                             start at that day, hour, place, with those words and flags\n"
           "  --show-state               show the state view (day, place, scene, changed words)\n"
           "  --scale N                  window scale 1 to 4\n"
           "  --uncapped                 no frame limiter\n"
           "  --font FILE                TrueType font for the game's text\n"
           "  --help, --version\n";
}

const char* versionText() { return "Velmoranth 0.1.0"; }

// An option that is not given keeps the value already in out, since nothing is reset here. The
// checks on combinations come after the loop, so the order of the options does not matter to them.
bool parseCommandLine(const std::vector<std::string>& args, CommandLine& out,
                      std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--trace --auto" names a file
        // "--auto". Moving i past it keeps the loop from reading the value as an option; a still
        // refers to the option itself, which the messages need.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            into = args[++i];
            return true;
        };
        // Both limits are allowed values. "--scale 5" fails with "--scale: '5' is not a number
        // from 1 to 4". A number outside the range has already been written to into by then, so
        // callers must not use it after false.
        auto number = [&](long low, long high, long& into) {
            std::string text;
            if (!value(text)) return false;
            if (!parseNumber(text, low, high, into)) {
                error = a + ": '" + text + "' is not a number from " + std::to_string(low) +
                        " to " + std::to_string(high);
                return false;
            }
            return true;
        };
        long n = 0;
        std::string text;
        if (a == "--headless") {
            out.platform.headless = true;
        } else if (a == "--frames") {
            if (!number(1, 1000000000L, out.platform.frames)) return false;
        } else if (a == "--ms-per-frame") {
            // The number is read into the long n and cast afterwards, as the field has another
            // type; the range check comes first, so the cast cannot lose anything.
            if (!number(1, 60000, n)) return false;
            out.platform.msPerFrame = static_cast<unsigned>(n);
        } else if (a == "--input") {
            if (!value(out.platform.inputFile)) return false;
        } else if (a == "--trace") {
            if (!value(out.traceFile)) return false;
        } else if (a == "--snap") {
            if (!value(text)) return false;
            // The first colon splits the text, so the file name may hold further ones:
            // "5:C:/a.png" means frame 5 and "C:/a.png".
            const auto colon = text.find(':');
            // The missing colon is tested first, because substr with npos would pass the whole
            // text on as the frame number.
            if (colon == std::string::npos || colon + 1 == text.size() ||
                !parseNumber(text.substr(0, colon), 0, 1000000000L, n)) {
                error = "--snap: expected N:FILE.png, got '" + text + "'";
                return false;
            }
            // Added to the list, so a repeated option keeps the earlier pictures.
            out.platform.snaps.emplace_back(n, text.substr(colon + 1));
        } else if (a == "--snap-dialog") {
            if (!value(out.platform.dialogSnap)) return false;
        } else if (a == "--dump-state") {
            if (!value(out.dumpStateFile)) return false;
        } else if (a == "--source-dir") {
            if (!value(out.sourceDir)) return false;
        } else if (a == "--install-dir") {
            if (!value(out.installDir)) return false;
        } else if (a == "--run-script") {
            if (!value(out.runScript)) return false;
        } else if (a == "--messages") {
            if (!value(out.runMessages)) return false;
        } else if (a == "--trace-frames") {
            out.traceFrames = true;
        } else if (a == "--trace-all") {
            out.traceAll = true;
        } else if (a == "--watch") {
            out.watch = true;
            // The folder is optional: the next argument is taken unless it starts with "--". rfind
            // with position 0 compares only the start of the text.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) out.watchFolder = args[++i];
        } else if (a == "--show-state") {
            out.showState = true;
        } else if (const auto start = parseStartOption(args, i, out.start, error)) {
            if (!*start) return false;
        } else if (a == "--auto") {
            out.autoClick = true;
        } else if (a == "--choose") {
            if (!value(text) || !parseChoices(text, out.choices, error)) return false;
        } else if (a == "--new-game") {
            out.newGame = true;
            // The guide is optional, but an argument that does not start with "--" must be a valid
            // one: "--new-game 7" is an error, not a new game followed by a stray argument.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                if (!parseNumber(args[i + 1], 0, 6, n)) {
                    error = "--new-game: '" + args[i + 1] + "' is not a guide character from 0 to 6";
                    return false;
                }
                out.newGameGuide = static_cast<int>(n);
                ++i;
            }
        } else if (a == "--load-slot") {
            if (!number(0, 23, n)) return false;
            out.loadSlot = static_cast<int>(n);
        } else if (a == "--scale") {
            if (!number(1, 4, n)) return false;
            out.platform.scale = static_cast<int>(n);
        } else if (a == "--uncapped") {
            out.platform.uncapped = true;
        } else if (a == "--font") {
            if (!value(out.platform.fontFile)) return false;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still gives an error
            // instead of the help text.
            out.showHelp = true;
        } else if (a == "--version") {
            out.showVersion = true;
        } else {
            error = "unknown option '" + a + "' (try --help)";
            return false;
        }
    }
    if (!out.runMessages.empty() && out.runScript.empty()) {
        error = "--messages needs --run-script";
        return false;
    }
    if (out.watch && out.runScript.empty() && out.watchFolder.empty()) {
        error = "--watch needs --run-script or a scenario folder";
        return false;
    }
    if (!out.watchFolder.empty() && !out.runScript.empty()) {
        error = "--watch FOLDER and --run-script cannot be used together";
        return false;
    }
    // A watched folder starts a new game unless a slot is named.
    if (!out.watchFolder.empty() && out.loadSlot < 0) out.newGame = true;

    // A watched folder can also set newGame, but its pairing with --run-script has been refused
    // above, so here the flag comes from --new-game itself.
    if (out.newGame && !out.runScript.empty()) {
        error = "--new-game and --run-script cannot be used together";
        return false;
    }
    // A watched folder together with --load-slot passes, because newGame is set for a folder only
    // when no slot is named.
    if (out.loadSlot >= 0 && out.newGame) {
        error = "--load-slot and --new-game cannot be used together";
        return false;
    }
    return true;
}

}  // namespace shell
