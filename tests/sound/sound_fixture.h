// A fresh sound state on the headless backend, in a scratch folder that holds the medium's
// sound files (empty files: the headless backend only records what it is asked to play).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace soundtest {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The recorded call for a WAV in WAVE\ and for opening a MIDI file by its name.
    static std::string wav(const std::string& file);
    static std::string open(const std::string& midiName);
    // The recorded sound calls since the last call of takeCalls.
    static std::vector<std::string> takeCalls();
    // A fresh sound state and backend with music row `row` started (-1: none), nothing
    // recorded.
    static void startWithRow(int row);
    // Lines written to the trace so far.
    std::vector<std::string> traceLines() const;
    bool traced(const std::string& line) const;
    // Hands posted music notifications to the game's handler, as the message loop does.
    static void dispatchNotifications();
    void removeFile(const std::string& relative) const;

    std::filesystem::path root;

private:
    std::filesystem::path previousFolder;
};

}  // namespace soundtest
