// A clean interpreter with recording stand-ins for the routines that commands lead to.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "script/interpreter.h"

namespace script_test {

// What the stand-ins saw, in call order ("bg(15)", "menuselect(cursor 2)", ...).
struct Recorder {
    std::vector<std::string> calls;
    std::deque<int> menuResults;  // what menuselect answers next; -1 when none is left
    core::MenuItemList lastItems{};
};
Recorder& recorder();

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Assembles the source into the script buffer (failing the test on an error).
    void load(std::string_view source);
    void loadBytes(std::vector<uint8_t> bytes);
    // One runscript call.
    int step();
    // Calls runscript until it returns something other than -1, at most limit times;
    // returns the last result.
    int runUntilResult(int limit = 200);
    // The trace lines written since SetUp.
    std::vector<std::string> traceLines() const;
    bool traced(std::string_view line) const;
    int countCalls(std::string_view call) const;

    std::vector<uint8_t> buffer;
    std::string tracePath;
};

}  // namespace script_test
