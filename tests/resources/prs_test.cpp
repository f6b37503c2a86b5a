// The prs decompressor on hand-built streams, its refusals of bad streams, and round trips
// through the compressor.
#include "resources/prs.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "resources/prs_compress.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A stream: the tag, the declared size, eight zero bytes, then the body as given.
Bytes stream(uint32_t declared, const Bytes& body) {
    // Zero-filled, so bytes 8 to 15 need no write. The size is stored low byte first: a declared
    // 273 becomes 0x11, 0x01, 0, 0.
    Bytes s(16 + body.size(), 0);
    const uint8_t header[8] = {'p', 'r', 's', 0, uint8_t(declared), uint8_t(declared >> 8),
                               uint8_t(declared >> 16), uint8_t(declared >> 24)};
    std::copy(std::begin(header), std::end(header), s.begin());
    std::copy(body.begin(), body.end(), s.begin() + 16);
    return s;
}

// A refusal comes back as an empty vector, just as a zero-size output does; problem tells them
// apart. On success the vector is cut to the returned size, so comparing it also checks the
// length.
Bytes decode(const Bytes& src, size_t capacity, std::string* problem = nullptr) {
    Bytes out(capacity, 0xEE);
    const int64_t size = resources::unpress(src, out, problem);
    if (size < 0) return {};
    out.resize(static_cast<size_t>(size));
    return out;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

struct DecodeCase {
    const char* name;
    Bytes src;
    Bytes expected;
};

// Flags are taken from the top bit of a little-endian word, 1 for a literal and 0 for a reference,
// so 0x00, 0xC0 means two literals, then references. A reference holds the low eight distance
// bits, then a byte with n in its high half and the top distance bits in its low half. Length is n
// + 2, or 17 plus a third byte when n is 0. The first case copies 17 bytes after 2 literals, the
// declared 19.
TEST(Unpress, DecodesTheItemKinds) {
    Bytes sixteenLiterals = {0xFF, 0xFF};
    for (char c = 'a'; c < 'p'; ++c) sixteenLiterals.push_back(uint8_t(c));
    // The second flag word stands before the 16th item's data; its first bit (0) makes
    // item 17 a reference of distance 16, length 3.
    sixteenLiterals.insert(sixteenLiterals.end(), {0x00, 0x00, 'p', 16, 0x10});
    const DecodeCase cases[] = {
        {"n=15 is length 17", stream(19, {0x00, 0xC0, 'a', 'b', 2, 0xF0}),
         text("abababababababababa")},
        {"n=0, b2=0 is length 17", stream(19, {0x00, 0xC0, 'a', 'b', 2, 0x00, 0}),
         text("abababababababababa")},
        {"n=1 is length 3", stream(5, {0x00, 0xC0, 'a', 'b', 2, 0x10}), text("ababa")},
        {"distance 1, length 272", stream(273, {0x00, 0x80, 'x', 1, 0x00, 255}),
         Bytes(273, 'x')},
        {"16-item flag-word boundary", stream(19, sixteenLiterals),
         text("abcdefghijklmnopabc")},
    };
    for (const auto& c : cases) EXPECT_EQ(decode(c.src, 1024), c.expected) << c.name;
}

// Lays items out by the reader's rule, independently of the compressor: word k+1 is
// opened when item 16k takes the last bit of word k, in front of that item's data.
class BodyBuilder {
public:
    BodyBuilder() { open(); }
    void item(bool literal, std::initializer_list<uint8_t> data) {
        // The word's high byte is stored second, so the first eight items mark the second byte and
        // the next eight the first: a lone literal gives 0x00, 0x80. The bit must be set before
        // open() moves flagAt_ to the next word.
        if (literal) body_[flagAt_ + (bits_ < 8 ? 1 : 0)] |= uint8_t(0x80u >> (bits_ % 8));
        if (++bits_ == 16) open();
        body_.insert(body_.end(), data);
    }
    const Bytes& body() const { return body_; }

private:
    void open() {
        flagAt_ = body_.size();
        body_.insert(body_.end(), {0, 0});
        bits_ = 0;
    }
    Bytes body_;
    size_t flagAt_ = 0;
    unsigned bits_ = 0;
};

// 4095 (0xFFF) is the largest distance twelve bits hold. Neighbouring bytes differ by 7, so a
// reach that is one off would not copy the first three values, 1, 8 and 15. The destination has
// exactly the 4098 bytes needed.
TEST(Unpress, ReachesBackTheWholeWindow) {
    BodyBuilder b;
    Bytes expected;
    for (int i = 0; i < 4095; ++i) {
        expected.push_back(uint8_t(i * 7 + 1));
        b.item(true, {expected.back()});
    }
    b.item(false, {0xFF, 0x1F});  // distance 4095, length 3
    expected.insert(expected.end(), expected.begin(), expected.begin() + 3);
    EXPECT_EQ(decode(stream(4098, b.body()), 4098), expected);
}

TEST(Unpress, DeclaredSizeZeroProducesNothing) {
    Bytes out(8, 0xEE);
    EXPECT_EQ(resources::unpress(stream(0, {0xFF, 0xFF}), out), 0);
    EXPECT_EQ(out, Bytes(8, 0xEE));
}

struct BadCase {
    const char* name;
    Bytes src;
    size_t capacity;
    const char* problem;
};

TEST(Unpress, RefusesBadStreamsWithoutLeavingItsBuffers) {
    // Fifteen literals only: the 16th item takes the last flag bit, so the next flag word is due
    // before its data.
    Bytes noSecondFlagWord = {0xFF, 0xFF};
    for (int i = 0; i < 15; ++i) noSecondFlagWord.push_back('a');
    // The tagless text has 20 bytes, more than the header, so the tag is what gets refused. The
    // copy cases overshoot by one byte: 1 + 3 makes 4 against a declared 3, and 1 + 17 + 3 makes
    // 21 against 20.
    const BadCase cases[] = {
        {"no tag", text(std::string("prx\0abcdefghijklmnop", 20)), 64, "no prs tag"},
        {"shorter than the header", Bytes{'p', 'r', 's', 0, 1}, 64, "shorter than its"},
        {"declared size above the destination", stream(65, {0xFF, 0xFF, 'a'}), 64,
         "larger than the 64-byte destination"},
        {"distance before the output start", stream(4, {0x00, 0x80, 'a', 2, 0x10}), 64,
         "reaches before the output start"},
        {"distance 0", stream(4, {0x00, 0x80, 'a', 0, 0x10}), 64, "distance 0"},
        {"copy past the declared size", stream(3, {0x00, 0x80, 'a', 1, 0x10}), 64,
         "runs past the declared size 3"},
        {"long copy past the declared size", stream(20, {0x00, 0x80, 'a', 1, 0x00, 3}), 64,
         "runs past the declared size 20"},
        {"body ends early", stream(5, {0xFF, 0xFF, 'a', 'b'}), 64, "body ends after 2"},
        {"no first flag word", stream(5, {0xFF}), 64, "body ends after 0"},
        {"reference cut after one byte", stream(5, {0x00, 0x80, 'a', 1}), 64, "body ends"},
        {"long reference without its third byte", stream(30, {0x00, 0x80, 'a', 1, 0x00}), 64,
         "body ends"},
        {"16th item without the next flag word", stream(16, noSecondFlagWord), 64,
         "body ends after 15"},
    };
    for (const auto& c : cases) {
        std::string problem;
        // The 16 bytes beyond the span handed to unpress still belong to the vector, so an overrun
        // shows as a changed 0xEE.
        Bytes out(c.capacity + 16, 0xEE);
        EXPECT_EQ(resources::unpress(c.src, std::span(out).first(c.capacity), &problem), -1)
            << c.name;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        for (size_t i = c.capacity; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xEE) << c.name << ": wrote past the destination";
    }
}

// 0x20 is n = 2, length 4, so the output would reach 5 bytes against a declared 3. The destination
// has room for 32, which leaves the declared size as the only bound that can stop the copy.
TEST(Unpress, NeverWritesBeyondTheDeclaredSize) {
    Bytes out(32, 0xEE);
    EXPECT_EQ(resources::unpress(stream(3, {0x00, 0x80, 'a', 1, 0x20}), out), -1);
    for (size_t i = 3; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE);
}

// ---- round trips through the compressor ----

std::vector<std::pair<std::string, Bytes>> corpus() {
    // The fixed seed makes every call return the same data. The entries share one generator, so an
    // extra draw in the middle changes the random entries after it.
    std::mt19937 random(12345);
    std::vector<std::pair<std::string, Bytes>> c;
    c.push_back({"empty", {}});
    c.push_back({"one byte", {42}});
    c.push_back({"two bytes", {1, 1}});
    c.push_back({"three equal", {7, 7, 7}});
    c.push_back({"zeros", Bytes(100000, 0)});
    Bytes noise(50000);
    for (auto& b : noise) b = uint8_t(random());
    c.push_back({"noise", noise});
    Bytes twoLetters(40000);
    for (auto& b : twoLetters) b = 'a' + random() % 2;
    c.push_back({"two letters", twoLetters});
    // The periods lie around the format's limits: 17 and 272 are the longest short and long
    // copies, 4095 the farthest distance. At 4096 and 4097 the previous repeat is out of a
    // reference's reach.
    for (size_t period : {2u, 3u, 17u, 18u, 271u, 272u, 273u, 300u, 4095u, 4096u, 4097u}) {
        Bytes p(period * 3 + 5);
        for (size_t i = 0; i < p.size(); ++i) p[i] = i < period ? uint8_t(random()) : p[i - period];
        c.push_back({"period " + std::to_string(period), p});
    }
    std::string prose;
    const char* words[] = {"the ", "clock ", "tower ", "rang ", "at ", "noon ", "and ",
                           "\xC4\xE3\xBA\xC3", "@WaitPad()", "\n"};
    while (prose.size() < 60000) prose += words[random() % 10];
    c.push_back({"prose", text(prose)});
    Bytes script(30000);
    for (size_t i = 0; i < script.size(); ++i)
        script[i] = uint8_t(i % 7 == 0 ? random() % 60 : (i % 7) * 3 + (random() % 4 == 0));
    c.push_back({"script-like", script});
    return c;
}

TEST(PrsCompress, RoundTripsAVariedCorpus) {
    for (const auto& [name, data] : corpus()) {
        for (auto parse : {resources::PrsParse::Optimal, resources::PrsParse::Greedy}) {
            const Bytes packed = resources::prsCompress(data, parse);
            // 16 header bytes and the first flag word, which even empty data gets.
            ASSERT_GE(packed.size(), 18u) << name;
            EXPECT_EQ(resources::prsDeclaredSize(packed), data.size()) << name;
            EXPECT_EQ(Bytes(packed.begin() + 8, packed.begin() + 16), Bytes(8, 0)) << name;
            EXPECT_LE(data.size(), resources::prsMaxOutput(packed.size())) << name;
            std::string problem;
            EXPECT_EQ(decode(packed, data.size(), &problem), data) << name << ": " << problem;
        }
    }
}

// The decoder copies references in whole blocks where the source lies a block behind; near
// the declared end, and for every distance around the block sizes, it must still produce
// exactly the input and leave the bytes after the declared size alone.
TEST(PrsCompress, BlockCopiesStayInsideTheDeclaredSize) {
    std::mt19937 random(7);
    for (size_t period = 1; period <= 33; ++period) {
        // After one period of fresh bytes come 3, 20 or 300 repeated ones: the shortest copy, more
        // than a short reference holds, and more than the 272 of a long one.
        for (size_t size : {period + 3, period + 20, period + 300}) {
            Bytes data(size);
            for (size_t i = 0; i < size; ++i)
                data[i] = i < period ? uint8_t(random()) : data[i - period];
            // The whole size + 40 bytes are handed over as the destination, so only the declared
            // size keeps block copies off the last 40.
            Bytes out(size + 40, 0xEE);
            ASSERT_EQ(resources::unpress(resources::prsCompress(data), out), int64_t(size))
                << period << "/" << size;
            EXPECT_EQ(Bytes(out.begin(), out.begin() + long(size)), data) << period << "/" << size;
            EXPECT_EQ(Bytes(out.begin() + long(size), out.end()), Bytes(40, 0xEE))
                << period << "/" << size;
        }
    }
}

TEST(PrsCompress, OptimalParseIsNeverLargerThanGreedyAndSmallerOnText) {
    size_t optimalTotal = 0, greedyTotal = 0;
    for (const auto& [name, data] : corpus()) {
        const size_t optimal = resources::prsCompress(data).size();
        const size_t greedy = resources::prsCompress(data, resources::PrsParse::Greedy).size();
        // The cost model rounds flag words to bits, so allow the one word it may misjudge.
        EXPECT_LE(optimal, greedy + 2) << name;
        optimalTotal += optimal;
        greedyTotal += greedy;
    }
    EXPECT_LT(optimalTotal, greedyTotal);
}

// The 16th literal brings the next flag word with it: 15 literals take 16 + 2 + 15 = 33 bytes, but
// 16 take 16 + 4 + 16 = 36. The values are distinct, so no reference can shorten them.
TEST(PrsCompress, LaysOutTheFlagWordsAsTheReaderTakesThem) {
    const struct {
        size_t literals;
        size_t size;  // header + flag words + literals
    } cases[] = {{0, 18}, {1, 19}, {15, 33}, {16, 36}, {17, 37}, {31, 51}, {32, 54}};
    for (const auto& c : cases) {
        Bytes distinct(c.literals);
        std::iota(distinct.begin(), distinct.end(), uint8_t{1});
        EXPECT_EQ(resources::prsCompress(distinct).size(), c.size) << c.literals;
    }
}

// 18 is the header and one flag word, enough for fewer than 16 items. With 273 copies, the literal
// and a 272-byte reference leave one byte over, which costs one more literal.
TEST(PrsCompress, UsesTheCheapestReferenceForm) {
    // 'a' and 17 copies: one two-byte reference (n = 15); 'a' and 18 copies need the long
    // form; 'a' and 272 copies fit one long reference, 273 need two items.
    const struct {
        size_t copies;
        size_t size;
    } cases[] = {{17, 18 + 1 + 2}, {18, 18 + 1 + 3}, {272, 18 + 1 + 3}, {273, 18 + 1 + 3 + 1}};
    for (const auto& c : cases)
        EXPECT_EQ(resources::prsCompress(Bytes(c.copies + 1, 'a')).size(), c.size) << c.copies;
}

}  // namespace
