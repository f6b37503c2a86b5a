// What the explorer reads of the game after each frame: where a path ends, what waits for the
// player, and the state that decides what comes next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "shell/run/command_line.h"

namespace vmtool::explore {

// How a path ends on this frame, if it does.
struct Outcome {
    enum Kind { Ending, Error, Fatal } kind;
    int code = 0;  // Ending: the scene's EXIT code
    int w47 = 0;   // Ending: the ending's number
    std::string message;  // Error and Fatal: the first error of the run
};
std::optional<Outcome> outcomeNow();
// Forgets the errors of the path that ended, so that the next one starts clean.
void forgetErrors();

enum class Waiting { Nothing, Click, Menu, SystemScreen };
Waiting whatWaits();
// The menu on screen: its items and the one highlighted.
int menuItems();
int menuHighlighted();

int dayNow();

// A hash of the records that decide the story's course: the scenario's flags and words, the
// scenes seen, the scene loaded and where its script stands, the day loop and the places.
// Left out are the frame counter, the random numbers drawn every frame, the clock, the
// pictures, the texts shown and the highlights of the menus, which differ between paths that
// meet again and change nothing ahead (a story draws no random number of its own).
uint64_t storyKey();

// The command line of a headless new game of the guide, with an installation of the caller's
// own, run in the medium's folder (InMedium) as the game runs from its own; the same that
// --input files are replayed with.
shell::CommandLine newGameCommandLine(const std::string& install, int guide);

// The game reads its files from the current folder: the medium's, while one lives.
class InMedium {
public:
    explicit InMedium(const std::string& medium);
    ~InMedium();
    InMedium(const InMedium&) = delete;
    InMedium& operator=(const InMedium&) = delete;

private:
    std::filesystem::path home_;
};

}  // namespace vmtool::explore
