// A clean interpreter on the real message window, list window, screen and sound of the
// headless backend, with menus answered as the player would answer them.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "script/interpreter.h"

namespace script_test {

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Assembles the source into the script buffer (failing the test on an error).
    void load(std::string_view source);
    void loadBytes(std::vector<uint8_t> bytes);
    // One runscript call; an open menu first takes the next of menuAnswers.
    int step();
    // Calls runscript until it returns something other than -1, at most limit times;
    // returns the last result.
    int runUntilResult(int limit = 200);
    // The trace lines written since SetUp.
    std::vector<std::string> traceLines() const;
    bool traced(std::string_view line) const;
    int countTraced(std::string_view line) const;

    // Gives the open menu the next answer, if a menu is open and an answer is left: a slot
    // highlights that slot's row and clicks, kCancel cancels, kStillChoosing does nothing,
    // kClickBeforeDrawn clicks before the list has drawn a row.
    void answerOpenMenu();
    static constexpr int kStillChoosing = -1, kCancel = -2, kClickBeforeDrawn = -7;
    std::deque<int> menuAnswers;

    // The open list window's rows and the slot its highlight opened on (-1: above the rows).
    static std::vector<std::string> listRows();
    static int openedOnSlot();
    // The text the message window was last given, GBK.
    static std::string messageText();
    // The background and character pictures the layers request ("" when none).
    static std::string background();
    static std::string character();

    std::vector<uint8_t> buffer;
    std::string tracePath;
    std::filesystem::path root;  // the current folder while the test runs, with its WAVE folder

private:
    std::filesystem::path previousFolder_;
};

}  // namespace script_test
