// The pack writer: layout the game's lookup follows, and the packs it refuses to write.
#include "resources/pack_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/pack.h"
#include "resources/prs.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(PackWriter, WritesWhatTheLookupFinds) {
    // A long run that compresses well, a few bytes that hardly can, and a member with no data at
    // all.
    const std::vector<resources::PackInput> members = {
        {"DAY05.SCH", Bytes(2400, 0xFF)},
        {"SBG_A00A.SCR", Bytes{1, 2, 3}},
        {"E.MSG", {}},
    };
    Bytes pack;
    std::string problem;
    ASSERT_TRUE(resources::buildPack(members, pack, problem)) << problem;
    EXPECT_EQ(Bytes(pack.begin(), pack.begin() + 16),
              (Bytes{'f', 'p', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pack.size() % 16, 0u);
    for (const auto& m : members) {
        const auto data = resources::findMember(pack, m.name, problem);
        ASSERT_TRUE(data) << m.name << ": " << problem;
        EXPECT_EQ((data->data() - pack.data()) % 16, 0) << m.name;
        // The spare byte gives a stream that unpacks to too much room to show it in the returned
        // size, and gives the empty member a destination that is not empty. It is removed before
        // the comparison.
        Bytes out(m.data.size() + 1);
        EXPECT_EQ(resources::unpress(*data, out), int64_t(m.data.size())) << m.name;
        out.pop_back();
        EXPECT_EQ(out, m.data) << m.name;
    }
}

TEST(PackWriter, RefusesPacksTheGameCouldNotUse) {
    Bytes noise(600000);
    uint32_t x = 1;
    // A fixed pseudo-random sequence, the same in each run, that leaves the compressor nothing to
    // shorten: 600000 bytes stay above the limit of 524288. Unsigned arithmetic wraps by
    // definition, and bits 16 to 23 are taken because the low bits of such a generator repeat
    // quickly. The first byte is 1103527590 >> 16, cut to 198.
    for (auto& b : noise) b = uint8_t((x = x * 1103515245 + 12345) >> 16);
    // ABCDEFGHI.SCR has 13 characters, which would fill the name field and leave no room for its
    // NUL.
    const struct {
        const char* name;
        std::vector<resources::PackInput> members;
        const char* problem;
    } cases[] = {
        {"name too long", {{"ABCDEFGHI.SCR", {}}}, "member name 'ABCDEFGHI.SCR' is not"},
        {"empty name", {{"", {}}}, "member name '' is not"},
        {"blank in name", {{"A B.SCR", {}}}, "member name 'A B.SCR' is not"},
        {"twice the same name", {{"A.SCR", {1}}, {"A.SCR", {2}}}, "two members are named A.SCR"},
        {"larger than the pack buffer",
         {{"BIG.SCR", noise}},
         "larger than the game's 524288-byte pack buffer"},
    };
    for (const auto& c : cases) {
        Bytes pack;
        std::string problem;
        EXPECT_FALSE(resources::buildPack(c.members, pack, problem)) << c.name;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

}  // namespace
