// A scratch user for installer tests: XDG folders, a D: drive, a medium with its title
// picture, a prompter that records what it was asked, and the current folder put back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/desktop/progman.h"
#include "setup/menu_items.h"
#include "setup/prompter.h"
#include "setup/setup_state.h"
#include "support/scratch_home.h"

namespace setup_testing {

struct Shown {
    std::string text, title;
    setup::Icon icon;
};

class RecordingPrompter : public setup::Prompter {
public:
    void message(std::string_view text, std::string_view title, setup::Icon icon) override {
        shown.push_back({std::string(text), std::string(title), icon});
    }
    bool askYesNo(std::string_view text, std::string_view title) override {
        shown.push_back({std::string(text), std::string(title), setup::Icon::Question});
        if (answers.empty()) ADD_FAILURE() << "unexpected question: " << text;
        bool yes = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
        return yes;
    }
    std::vector<Shown> shown;
    std::deque<bool> answers;
};

// An 8-bit BMP: width x height pixels, pixel (x, y from the top) = pick(x, y), colour i of the
// table = (i, 255 - i, i / 2) as red, green, blue.
template <typename Pick>
std::string titleBmp(int width, int height, Pick pick) {
    std::string b;
    auto put = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
    };
    const uint32_t pixels = uint32_t(width * height);
    b += "BM";
    put(14 + 40 + 1024 + pixels, 4);
    put(0, 4);
    put(14 + 40 + 1024, 4);
    put(40, 4), put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2), put(8, 2);
    put(0, 4), put(pixels, 4), put(0, 4), put(0, 4), put(256, 4), put(256, 4);
    for (int i = 0; i < 256; ++i) put(uint32_t(i / 2) | uint32_t(255 - i) << 8 | uint32_t(i) << 16, 4);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) b += char(pick(x, y));
    return b;
}

class SetupTest : public ::testing::Test {
protected:
    SetupTest() {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd)) savedCwd_ = cwd;
        testing_support::writeFile(home.config() + "/velmoranth/drives.ini",
                                   "[Drives]\nD=" + driveD() + "\n");
        platform::resetWindowsPaths();
        setup::resetState();
        platform::progman::reset();
    }
    ~SetupTest() override {
        if (!savedCwd_.empty() && chdir(savedCwd_.c_str()) != 0) ADD_FAILURE() << "chdir back";
        setup::resetState();
        platform::progman::reset();
    }
    std::string driveD() const { return home.root() + "/d"; }
    static std::string recorded(const char* section) {
        return platform::profileString(section, "Directory", "NoData");
    }
    static std::string gameEntry() {
        return platform::progman::entryFile("Brennholt Zezudereror", "Lumenbrookvale");
    }
    std::string storeFile() const { return home.config() + "/Quillmarsh/SETUP.ini"; }
    // A medium folder on D: with a 64 x 48 title, made the current folder.
    void enterMedium(const std::string& relative = "SETUP") {
        const std::string folder = relative.empty() ? driveD() : driveD() + "/" + relative;
        testing_support::writeFile(folder + "/title.bmp",
                                   titleBmp(64, 48, [](int x, int y) { return (x + y) & 255; }));
        ASSERT_EQ(chdir(folder.c_str()), 0);
    }

    testing_support::ScratchHome home;
    RecordingPrompter prompter;
    const setup::Programs programs{"/opt/vm/Velmoranth", "/opt/vm/setup", "/opt/vm/Velmoranth.html"};

private:
    std::string savedCwd_;
};

}  // namespace setup_testing
