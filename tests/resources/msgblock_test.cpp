// getmsg over hand-built message blocks, its refusals, and getnum.
#include "resources/msgblock.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "trace_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// "msg", 13 zero bytes, the offsets as given, then the bytes of the texts area.
Bytes block(const std::vector<uint16_t>& offsets, const std::string& texts) {
    // The offset table starts at 16 and takes two bytes an entry, so the texts start at 16 + 2 *
    // count: 18 for one message, 20 for two, 22 for three. Nothing here adjusts the offsets, so a
    // test that adds an entry has to move them itself.
    Bytes b = {'m', 's', 'g'};
    b.resize(16, 0);
    // Low byte first: 900 is 0x0384 and goes in as 84 03.
    for (uint16_t o : offsets) b.insert(b.end(), {uint8_t(o), uint8_t(o >> 8)});
    b.insert(b.end(), texts.begin(), texts.end());
    return b;
}

// Three messages: table 16-21, texts from 22: "one", "", and message 2 sharing "one".
const Bytes kThree = block({22, 26, 22}, std::string("one\0\0", 5));

std::string fetch(const Bytes& b, int n, size_t capacity = resources::kMessageTextSize,
                  int* result = nullptr) {
    // The Z filling shows whether getmsg wrote anything: an untouched destination comes back as Zs
    // with the unterminated marker, so an expected "" proves that a NUL was put at the start.
    std::vector<char> dest(capacity, 'Z');
    const int r = resources::getmsg(b, n, dest);
    if (result) *result = r;
    if (dest.empty()) return "<none>";
    return std::string(dest.data(), strnlen(dest.data(), dest.size())) +
           (std::memchr(dest.data(), 0, dest.size()) ? "" : "<unterminated>");
}

TEST(Getmsg, CopiesTheNumberedText) {
    const struct {
        int n;
        const char* expected;
    } cases[] = {{0, "one"}, {1, ""}, {2, "one"}};
    for (const auto& c : cases) {
        int result = 1;
        EXPECT_EQ(fetch(kThree, c.n, 64, &result), c.expected) << c.n;
        EXPECT_EQ(result, 0) << c.n;
    }
    // The table ends where the first text begins: (22 - 16) / 2 = 3 entries.
    EXPECT_EQ(resources::messageCount(kThree), 3u);
}

TEST(Getmsg, TracesItsCallAndOutcome) {
    testing_support::TraceCapture trace;
    fetch(kThree, 0);
    fetch(Bytes{'m', 's', 'x'}, 4);
    EXPECT_EQ(trace.lines(),
              (std::vector<std::string>{"getmsg(0)", "find", "getmsg(4)", "not found"}));
}

// A missing tag keeps the old text, unlike the refusals in the next test, which leave an empty
// string behind.
TEST(Getmsg, WithoutTheTagLeavesTheDestinationAlone) {
    Bytes noTag = kThree;
    noTag[2] = 'x';
    std::vector<char> dest = {'o', 'l', 'd', 0};
    EXPECT_EQ(resources::getmsg(noTag, 0, dest), -1);
    EXPECT_EQ(std::string(dest.data()), "old");
}

TEST(Getmsg, RefusesWhatLiesOutsideTheBlockOrTheDestination) {
    const Bytes noNul = block({18}, "abc");
    const Bytes offsetOutside = block({20, 900}, std::string("ok\0", 3));
    const Bytes intoTheHeader = block({4}, std::string("xy\0", 3));
    // 8191 characters and their NUL take 8192 bytes and are still accepted at the end of this
    // test; one character more is refused.
    const Bytes longText = block({18}, std::string(8191, 'k') + '\0');
    const Bytes tooLong = block({18}, std::string(8192, 'k') + '\0');
    // The "tag only" row binds a temporary to the reference member. Brace initialization of an
    // aggregate keeps that temporary alive as long as the array; with a constructor in the struct
    // it would dangle.
    const struct {
        const char* name;
        const Bytes& block;
        int n;
        const char* problem;
    } cases[] = {
        {"beyond the table", kThree, 3, "message number outside the offset table"},
        {"negative number", kThree, -1, "message number outside the offset table"},
        {"huge number", kThree, 32767, "message number outside the offset table"},
        {"offset outside the block", offsetOutside, 1, "text offset outside the block"},
        {"offset into the header", intoTheHeader, 0,
         "text offset inside the header or the offset table"},
        {"no NUL inside the block", noNul, 0, "text has no NUL inside the block"},
        {"longer than the text buffer", tooLong, 0, "text does not fit the text buffer"},
        {"tag only", Bytes{'m', 's', 'g'}, 0, "message number outside the offset table"},
    };
    for (const auto& c : cases) {
        testing_support::TraceCapture trace;
        int result = 0;
        EXPECT_EQ(fetch(c.block, c.n, resources::kMessageTextSize, &result), "") << c.name;
        EXPECT_EQ(result, -1) << c.name;
        EXPECT_TRUE(trace.contains(c.problem)) << c.name;
        EXPECT_EQ(trace.lines().back(), "not found") << c.name;
    }
    EXPECT_EQ(fetch(longText, 0).size(), 8191u);
}

TEST(Getmsg, AnEntryIntoTheHeaderOrTheTableLeavesTheOtherMessagesReadable) {
    const std::string xy("xy\0", 3);
    // A bad entry costs its own message and no other, and the count must not depend on it. In {4,
    // 20} the first entry cannot tell where the table ends, but 20 can: (20 - 16) / 2 = 2. With
    // {2, 4} no entry helps, and the count of 2 matches the four bytes left after the header.
    const struct {
        const char* name;
        Bytes block;
        size_t count;
        std::vector<const char*> texts;  // per message number; nullptr: refused
    } cases[] = {
        {"the last entry below 16", block({20, 4}, xy), 2, {"xy", nullptr}},
        {"the first entry below 16", block({4, 20}, xy), 2, {nullptr, "xy"}},
        {"an entry of 15 between two texts", block({22, 15, 22}, xy), 3, {"xy", nullptr, "xy"}},
        {"an entry of 0", block({0, 20}, xy), 2, {nullptr, "xy"}},
        {"an entry at the table itself", block({22, 16, 22}, xy), 3, {"xy", nullptr, "xy"}},
        {"an entry at its own bytes", block({22, 18, 22}, xy), 3, {"xy", nullptr, "xy"}},
        {"every entry into the header: all of them unusable", block({2, 4}, ""), 2,
         {nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resources::messageCount(c.block), c.count) << c.name;
        for (size_t n = 0; n < c.texts.size(); ++n) {
            testing_support::TraceCapture trace;
            int result = 1;
            const std::string text = fetch(c.block, int(n), 64, &result);
            EXPECT_EQ(result, c.texts[n] ? 0 : -1) << c.name << " " << n;
            EXPECT_EQ(text, c.texts[n] ? c.texts[n] : "") << c.name << " " << n;
            if (!c.texts[n]) {
                EXPECT_TRUE(trace.contains("text offset inside the header or the offset table"))
                    << c.name << " " << n;
            }
        }
    }
}

// Characters that are not digits are skipped wherever they stand, so the comma in "12,003" joins
// both halves and a minus sign is lost. Values above INT_MAX stop there: 2147483648, one too many,
// gives 2147483647.
TEST(Getnum, ReadsTheDigitsOnly) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", 0},          {"abc", 0},       {"12,003", 12003},       {"A05", 5},
        {"7", 7},         {"0", 0},         {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"99999999999999", INT_MAX},        {"-12", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(resources::getnum(c.text), c.expected) << c.text;
}

}  // namespace
