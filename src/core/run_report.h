// What went wrong in this run: said on standard error as it happens (once the program asks
// for that) and remembered for the exit status and the summary at the close.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace core {

struct RunReport {
    bool echo = false;              // errors also go to standard error
    std::vector<std::string> errors;  // in the order they happened
    bool fatal = false;             // fatalExit ended the run
    std::set<std::string> missingPictures;  // Windows paths of pictures that could not be read
    // What the player is told (UTF-8) about the fault that ends the game: the first one kept.
    std::string fatalNotice;
    bool fatalNoticeShown = false;
    // Windows paths of pictures read but refused by the reader, each with the first reason.
    std::map<std::string, std::string> refusedPictures;
};

RunReport& runReport();
void resetRunReport();

// A problem that makes the run a failure: remembered, and written as "Velmoranth: text" on
// standard error when echo is on, each line of a text of several lines so. The caller writes
// its own trace line.
void reportRunError(const std::string& text);
// A line for the person at the terminal that is not a failure of the run.
void reportRunNotice(const std::string& text);
// A picture that was asked for but could not be read.
void notePictureMissing(const std::string& windowsPath);
// The player's words for a fault that ends the game, shown before it ends; the first one
// stays.
void noteFatalNotice(const std::string& textUtf8);
// A picture that was read but refused (its size, its header), with the reader's reason.
void notePictureRefused(const std::string& windowsPath, const std::string& problem);
// True when the run should end with a non-zero exit status.
bool runFailed();

}  // namespace core
