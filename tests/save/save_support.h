// Helpers of the save tests: a scratch save folder seen through a drive, a fresh game state,
// save files built byte by byte, and the frame tick driven with clicks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/save_file.h"
#include "support/scratch_home.h"
#include "trace_capture.h"

namespace save_test {

std::string gbk(const char* utf8);

// A save file as the game writes it, with the given date, guide and flag 7 set.
std::string saveFileBytes(int month, int day, int hour, int minute, int guide);

class SaveTest : public ::testing::Test {
protected:
    SaveTest();

    std::string folder() const { return home_.root() + "/SaveData"; }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    void writeSave(int slot, const std::string& bytes) const;
    std::string readSave(int slot) const;
    // The names in the save folder, sorted.
    std::vector<std::string> folderNames() const;
    bool traced(const std::string& fragment) const { return trace_.contains(fragment); }

    // ---- the screens, through the frame tick ----
    void frames(int n);
    // A left click with the list's highlight on the given row (0 = the first), then two frames.
    void clickRow(int row);
    // A left click on a notice or question (the highlight as drawn), then two frames.
    void click();
    void rightClick();
    // The text the message window shows (GBK).
    std::string shown() const;

private:
    testing_support::ScratchHome home_;
    testing_support::TraceCapture trace_;
};

}  // namespace save_test
