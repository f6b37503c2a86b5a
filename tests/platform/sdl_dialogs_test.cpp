// The help viewer is started without a shell, and message boxes fall back to stderr.
#include "platform/sdl/sdl_dialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "support/environment_guard.h"
#include "support/scratch_folder.h"
#include "support/scratch_home.h"

namespace platform {
namespace {

using testing_support::EnvironmentGuard;

std::string thisProgram() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing_support::makeScratchFolder("vm_help");
        openTraceFile(folder + "/trace.txt");
        page = thisProgram() + ".html";
    }
    void TearDown() override {
        closeTraceFile();
        std::remove(page.c_str());
        for (const char* name : {"/trace.txt", "/xdg-open", "/opened"})
            std::remove((folder + name).c_str());
        rmdir(folder.c_str());
    }
    std::string folder, page;
    EnvironmentGuard path{"PATH"};
};

// The player is told the page's path whenever it cannot be shown.
bool namesPage(const std::string& message, const std::string& page) {
    return message.find(page) != std::string::npos;
}

// One test for the whole story: the page lies beside the test program, which every test
// process shares.
TEST_F(HelpTest, PageOpensWithXdgOpenOrThePlayerIsToldWhereItIs) {
    EXPECT_TRUE(namesPage(sdl_dialogs::openHelp(), page));
    EXPECT_NE(testing_support::readFile(folder + "/trace.txt").find("help: " + page + ": No such file"),
              std::string::npos)
        << testing_support::readFile(folder + "/trace.txt");

    std::ofstream(page) << "<html></html>";
    // A stand-in xdg-open that records the argument it was given.
    std::ofstream(folder + "/xdg-open")
        << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > \"" << folder << "/opened\"\n";
    ASSERT_EQ(chmod((folder + "/xdg-open").c_str(), 0700), 0);
    setenv("PATH", (folder + ":/usr/bin:/bin").c_str(), 1);
    EXPECT_EQ(sdl_dialogs::openHelp(), "");
    std::string opened;
    for (int i = 0; i < 200 && opened.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        opened = testing_support::readFile(folder + "/opened");
    }
    EXPECT_EQ(opened, page + "|1");
    std::string failure;
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        failure += sdl_dialogs::reapHelpViewers();
    }
    EXPECT_EQ(failure, "");

    // An opener that finds nothing to show the page with (xdg-open's status 3).
    std::ofstream(folder + "/xdg-open") << "#!/bin/sh\nexit 3\n";
    EXPECT_EQ(sdl_dialogs::openHelp(), "");
    failure.clear();
    for (int i = 0; i < 200 && failure.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        failure = sdl_dialogs::reapHelpViewers();
    }
    EXPECT_TRUE(namesPage(failure, page)) << failure;

    // Without any xdg-open the game goes on, with a trace line and the page's path.
    setenv("PATH", (folder + "/none").c_str(), 1);
    EXPECT_TRUE(namesPage(sdl_dialogs::openHelp(), page));
    EXPECT_NE(testing_support::readFile(folder + "/trace.txt").find("help: cannot start xdg-open"),
              std::string::npos);
}

TEST(MessageBox, WithoutADisplayTheTextGoesToStderr) {
    EnvironmentGuard x11("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    testing::internal::CaptureStderr();
    sdl_dialogs::messageBox("文件不存在", "Caption");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: 文件不存在\n");
}

}  // namespace
}  // namespace platform
