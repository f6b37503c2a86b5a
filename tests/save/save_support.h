// Helpers of the save tests: a scratch save folder seen through a drive, a fresh game state,
// save files built byte by byte, and saves tried in a child process over an old one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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

private:
    testing_support::ScratchHome home_;
    testing_support::TraceCapture trace_;
};

// Runs body in a child process; its wait status.
int inChild(const std::function<int()>& body);
// Files this process writes end at this many bytes: a longer write ends the process by
// SIGXFSZ, or fails with EFBIG where that signal is ignored.
void limitFileSize(uint64_t bytes);

// A save of slot 3 that every fault must leave as it was.
class Faults : public SaveTest {
protected:
    Faults() { writeSave(3, old); }
    // The old save is there as it was, loads, and is the only file listed.
    void expectOldSaveKept();
    // The new game the children try to save over slot 3.
    static int saveNewGame();
    // Runs body in a child process that cannot write the save folder; its wait status.
    int inChildWithoutWriting(const std::function<int()>& body) const;

    const std::string old = saveFileBytes(8, 5, 9, 0, 1);
};

}  // namespace save_test
