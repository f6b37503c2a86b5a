// A clean message window on the headless backend, and GBK texts written in UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace msgtest {

// The GBK form of a UTF-8 text (ASCII and the markers stay as they are).
std::string gbk(const std::string& utf8);
// n distinct double-byte characters, as GBK.
std::string chars(int n);

class MessageWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows a text as MSG does: the pause flag set, then the layout.
    static void show(const std::string& gbkText);
    // A left click while a page waits, as the game's confirm takes it in the wait mode: the
    // click the window takes on its next step is raised and the wait icon's timer stopped.
    static void confirmWhilePageWaits();
    // One frame of the window; with click, a left click while the page waits comes first.
    static void step(bool click = false);
    static std::string layout();
    // The lines of the current page table, up to the first empty entry.
    static std::string line(int i);
    static bool paused();
    // Trace lines written since the last call.
    std::vector<std::string> takeTrace();

    std::filesystem::path root;  // the current folder during the test (holds WAVE\)

private:
    std::filesystem::path previousFolder_;
    std::filesystem::path traceFile_;
};

}  // namespace msgtest
