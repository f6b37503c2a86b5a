// Helpers of the save tests.
#include "save/save_support.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/folders.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"

namespace save_test {

// Prepares the scratch save folder and game state, makes save files by running the real save code,
// and tries saves in forked children so that a fault ends the child and not the test run.
// saveFileBytes works through the global scenario and save buffers and leaves both filled, which
// lets saveNewGame call savefile straight after it. The Faults helpers then compare slot 3 on disk
// with the bytes of the old save.
std::string gbk(const char* utf8) { return platform::utf8ToGbk(utf8).value(); }

std::string saveFileBytes(int month, int day, int hour, int minute, int guide) {
    // The reset has to come first, or it would wipe the date and guide set below.
    core::newGameReset();
    core::setWork(core::kWorkMonth, month);
    core::setWork(core::kWorkDay, day);
    core::setWork(core::kWorkHour, hour);
    core::setWork(core::kWorkMinute, minute);
    core::setWork(core::kWorkGuide, guide);
    core::setFlag(7, 1);
    save::saveimage();
    save::savetitle();
    const auto& b = save::saveBuffers();
    return std::string(b.header.begin(), b.header.end()) +
           std::string(b.body.begin(), b.body.end());
}

SaveTest::SaveTest() {
    std::filesystem::create_directories(folder());
    platform::headless::reset();
    core::resetGame();
    msgwin::sceneclear();
    core::folders().sourceDir = platform::windowsPathFor(home_.root());
    core::folders().saveDir = platform::windowsPathFor(folder());
    // The drive is the letter and colon at the start of the folder's path.
    core::folders().saveDrive = core::folders().saveDir.substr(0, 2);
    msgwin::listinit();
    msgwin::msginit();
}

void SaveTest::writeSave(int slot, const std::string& bytes) const {
    testing_support::writeFile(file(save::slotFileName(slot)), bytes);
}

std::string SaveTest::readSave(int slot) const {
    return testing_support::readFile(file(save::slotFileName(slot)));
}

std::vector<std::string> SaveTest::folderNames() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder()))
        names.push_back(e.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted to be comparable.
    std::sort(names.begin(), names.end());
    return names;
}

int inChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // _exit skips the exit handlers and buffered output copied from the parent, which would
    // otherwise run or be printed twice.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

void limitFileSize(uint64_t bytes) {
    rlimit limit{};
    // Reading the limits first keeps the hard limit and changes only the soft one. It holds for
    // the whole process, so it belongs in a child.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void Faults::expectOldSaveKept() {
    EXPECT_EQ(readSave(3), old);
    save::SaveList list;
    // The scan counts slot names only, so a leftover with another ending would not show up here.
    ASSERT_EQ(save::savescan(list), 1);
    EXPECT_EQ(list.names[0], "QTX00003");
    EXPECT_EQ(save::loadfile(save::slotPath(3), save::saveBuffers()), 0);
}

int Faults::inChildWithoutWriting(const std::function<int()>& body) const {
    // Without write permission on the folder no file in it can be created, renamed or removed.
    chmod(folder().c_str(), 0555);
    // root writes anywhere: the child gives up its rights first, with the folders open to it.
    if (geteuid() == 0) chmod(std::filesystem::path(folder()).parent_path().c_str(), 0755);
    const int status = inChild([&] {
        // The group goes first, because after setuid the process has no right to change it. 99
        // marks a child that could not give up its rights.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 99;
        return body();
    });
    // Write permission returns before the result is used, so later steps can write and clean up
    // the folder.
    chmod(folder().c_str(), 0755);
    return status;
}

int Faults::saveNewGame() {
    // Each value differs from the old save, so an overwritten slot 3 cannot be mistaken for it.
    saveFileBytes(11, 20, 18, 30, 6);
    return save::savefile(save::slotPath(3), save::saveBuffers());
}

}  // namespace save_test
