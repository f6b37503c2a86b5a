// The headless backend's records stay bounded over a long run.
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/backend.h"
#include "platform/platform.h"

namespace platform {
namespace {

// Drives the backend through the ordinary platform calls and reads back what it recorded. One test
// pushes 100000 entries through three records and checks that each stays within bounds with its
// newest entries last; the other follows menu checks and the about dialog. The records belong to
// the process, not to a test, so both tests call headless::reset() before reading and again when
// done.
constexpr int kEntries = 100000;

// Makes entry i of a long run and returns how it is recorded.
struct Record {
    const char* name;
    std::function<void(int i)> make;
    // Must give the same text that at() reads back for entry i. For the last entry, 99999, the
    // rectangle is "0,159,640,160" because 99999 % 480 is 159, and the volume is "volume 31"
    // because 99999 % 128 is 31.
    std::function<std::string(int i)> expected;
    std::function<size_t()> size;
    std::function<std::string(size_t index)> at;
};

std::string rectText(const std::array<int, 4>& r) {
    return std::to_string(r[0]) + "," + std::to_string(r[1]) + "," + std::to_string(r[2]) + "," +
           std::to_string(r[3]);
}

TEST(HeadlessBackend, RecordsKeepTheRecentOnesOfALongRun) {
    const Record records[] = {
        {"invalidations", [](int i) { invalidateRect(0, i % 480, 640, i % 480 + 1); },
         [](int i) { return rectText({0, i % 480, 640, i % 480 + 1}); },
         [] { return headless::invalidations().size(); },
         [](size_t k) { return rectText(headless::invalidations()[k]); }},
        {"sound calls", [](int i) { setMusicVolume(i % 128); },
         [](int i) { return "volume " + std::to_string(i % 128); },
         [] { return headless::soundCalls().size(); },
         [](size_t k) { return headless::soundCalls()[k]; }},
        {"title notes", [](int i) { setTitleNote(std::to_string(i)); },
         [](int i) { return std::to_string(i); }, [] { return headless::titleNotes().size(); },
         [](size_t k) { return headless::titleNotes()[k]; }},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.name);
        headless::reset();
        for (int i = 0; i < kEntries; ++i) r.make(i);
        const size_t kept = r.size();
        EXPECT_GE(kept, 2048u);
        EXPECT_LE(kept, 4096u);
        // The latest entries, in order, end the record.
        for (int back = 0; back < 2048; ++back)
            ASSERT_EQ(r.at(kept - 1 - back), r.expected(kEntries - 1 - back)) << back;
    }
    headless::reset();
}

TEST(HeadlessBackend, MenuChecksStartAsTheHandedMenuHasThem) {
    // The resources are shared by the whole process, so the old ones are kept here and put back at
    // the end for later tests.
    const WindowResources before = windowResources();
    setWindowResources(
        {"title", "caption", "about", {{"&A", {{"&On", 7, true}, {"O&ff", 8, false}}}}});
    headless::reset();
    // Read before any setMenuCheck, so these two answers can only come from the flags in the menu
    // handed over above.
    EXPECT_TRUE(headless::menuChecked(7));
    EXPECT_FALSE(headless::menuChecked(8));
    setMenuCheck(7, false);
    setMenuCheck(8, true);
    EXPECT_FALSE(headless::menuChecked(7));
    EXPECT_TRUE(headless::menuChecked(8));
    showAbout();
    EXPECT_EQ(headless::dialogsShown().back(), "about");
    setWindowResources(before);
    headless::reset();
}

}  // namespace
}  // namespace platform
