// The prs compressor: exact longest matches within the window, then a shortest-path parse.
#include "resources/prs_compress.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "resources/byte_order.h"
#include "resources/prs.h"

namespace resources {

namespace {

struct Match {
    uint16_t length = 0;  // 0 when no match of at least 3 bytes exists
    uint16_t distance = 0;
};

// Bytes two positions have in common from their starts, up to limit: eight at a time.
size_t commonLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t length = 0;
    for (; length + 8 <= limit; length += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + length, sizeof x);
        std::memcpy(&y, b + length, sizeof y);
        if (x != y) {
            // The first differing byte is the lowest one in memory order.
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(x ^ y)
                                                                       : std::countl_zero(x ^ y);
            return length + static_cast<size_t>(bit / 8);
        }
    }
    while (length < limit && a[length] == b[length]) ++length;
    return length;
}

// Longest match at every position over all distances 1 to 4095 (a copy may overlap the
// bytes it produces), the nearest one where several are as long, found through hash chains
// of 3-byte prefixes.
//
// Runs of one byte would make every chain walk thousands of steps long, so a run of three
// or more is weighed once: at a position i starting r equal bytes (r capped at the match
// limit), a run [s, e) of the same byte offers nothing nearer than e - r longer than what
// e - r itself matches, and nothing further longer either (those match exactly r), so its
// only candidate is max(s, e - r), brought inside the window and before i.
std::vector<Match> longestMatches(std::span<const uint8_t> in) {
    const size_t n = in.size();
    std::vector<Match> matches(n);
    if (n < kPrsMinLength) return matches;
    // A table about twice the input's positions, at most 2^15: small inputs (the tools
    // compress many short members) would otherwise spend most of their time clearing it.
    const int hashBits = std::clamp(static_cast<int>(std::bit_width(n)) + 1, 8, 15);
    std::vector<int32_t> head(size_t{1} << hashBits, -1);
    std::vector<int32_t> previous(n, -1);
    // First position of the run of equal bytes each position lies in, and the run's end.
    std::vector<int32_t> runStart(n), runEnd(n);
    for (size_t i = 0; i < n; ++i)
        runStart[i] = i > 0 && in[i] == in[i - 1] ? runStart[i - 1] : static_cast<int32_t>(i);
    for (size_t i = n; i-- > 0;)
        runEnd[i] = i + 1 < n && in[i] == in[i + 1] ? runEnd[i + 1] : static_cast<int32_t>(i + 1);
    auto hash = [&](size_t i) {
        const uint32_t key = in[i] | in[i + 1] << 8 | in[i + 2] << 16;
        return (key * 2654435761u) >> (32 - hashBits);
    };
    const uint8_t* data = in.data();
    const auto sameThree = [data](size_t p) {
        return data[p] == data[p + 1] && data[p] == data[p + 2];
    };
    for (size_t i = 0; i + kPrsMinLength <= n; ++i) {
        const uint32_t h = hash(i);
        const size_t limit = std::min<size_t>(kPrsMaxLength, n - i);
        const size_t run = std::min<size_t>(static_cast<size_t>(runEnd[i]) - i, limit);
        const int32_t here = static_cast<int32_t>(i);
        const int32_t windowStart =
            std::max<int32_t>(here - static_cast<int32_t>(kPrsMaxDistance), 0);
        Match best;
        const uint8_t* b = data + i;
        // Weighs the candidate at position at; true once nothing can beat the best.
        const auto weigh = [&](int32_t at) {
            const uint8_t* a = data + at;
            // A candidate can only beat the best if it also matches the byte that ended it.
            if (best.length && a[best.length] != b[best.length]) return false;
            const size_t length = commonLength(a, b, limit);
            if (length > best.length && length >= kPrsMinLength)
                best = {static_cast<uint16_t>(length), static_cast<uint16_t>(here - at)};
            return length == limit;
        };
        // The chain walked holds each candidate's position shifted by offset: once a match of
        // length L is known, only candidates sharing the three bytes that end at L + 1 can
        // beat it, and the chain of those bytes is usually far shorter. Candidates from
        // checked on up to here have been weighed.
        int32_t offset = 0, checked = here;
        for (int32_t p = head[h]; p - offset >= windowStart;) {
            const int32_t candidate = p - offset;
            int32_t next = previous[p];
            if (candidate >= checked) {
                p = next;
                continue;
            }
            int32_t at = candidate;
            if (offset == 0 && run >= kPrsMinLength && data[candidate] == data[i] &&
                runEnd[candidate] - candidate >= static_cast<int32_t>(kPrsMinLength)) {
                const int32_t s = runStart[candidate];
                at = std::min(candidate, std::max({s, runEnd[candidate] - static_cast<int32_t>(run),
                                                   windowStart}));
                next = previous[s];
            }
            checked = at;
            const uint16_t before = best.length;
            if (weigh(at)) break;
            p = next;
            const int32_t shift = static_cast<int32_t>(best.length) - 2;
            if (best.length == before || shift <= offset || sameThree(i + shift)) continue;
            // Candidates so near that their shifted position is not in the chains yet are
            // weighed one by one first.
            bool done = false;
            for (const int32_t end = std::max(here - shift, windowStart); !done && checked > end;)
                done = weigh(--checked);
            if (done) break;
            offset = shift;
            p = head[hash(i + shift)];
        }
        matches[i] = best;
        previous[i] = head[h];
        head[h] = static_cast<int32_t>(i);
    }
    return matches;
}

// Item costs in bits: the data bytes plus the item's flag bit.
constexpr uint32_t kLiteralCost = 9, kShortCost = 17, kLongCost = 25;

// Chosen item length at each position (1 = literal) along the cheapest path to the end.
std::vector<uint16_t> optimalParse(const std::vector<Match>& matches) {
    const size_t n = matches.size();
    std::vector<uint32_t> cost(n + 1, 0);
    std::vector<uint16_t> choice(n, 1);
    for (size_t i = n; i-- > 0;) {
        uint32_t best = kLiteralCost + cost[i + 1];
        uint16_t bestLength = 1;
        // A match of length L at distance d implies matches of every shorter length there.
        // Within each reference form the cost differs only by what follows, so each form
        // takes its shortest length with the cheapest rest, and a longer form only wins when
        // strictly cheaper, as when the lengths are tried in increasing order.
        const unsigned longest = matches[i].length;
        const auto cheapest = [&](unsigned from, unsigned to, uint32_t formCost) {
            uint32_t rest = UINT32_MAX;
            for (unsigned length = from; length <= to; ++length)
                rest = std::min(rest, cost[i + length]);
            if (formCost + rest >= best) return;
            best = formCost + rest;
            unsigned length = from;
            while (cost[i + length] != rest) ++length;
            bestLength = static_cast<uint16_t>(length);
        };
        if (longest >= kPrsMinLength)
            cheapest(kPrsMinLength, std::min(longest, kPrsShortMaxLength), kShortCost);
        if (longest > kPrsShortMaxLength) cheapest(kPrsShortMaxLength + 1, longest, kLongCost);
        cost[i] = best;
        choice[i] = bestLength;
    }
    return choice;
}

class StreamWriter {
public:
    explicit StreamWriter(size_t inputSize) {
        out_.assign(kPrsHeaderSize, 0);
        std::copy(std::begin(kPrsTag), std::end(kPrsTag), out_.begin());
        writeLe32(out_.data() + 4, static_cast<uint32_t>(inputSize));
        startFlagWord();
    }
    void literal(uint8_t byte) {
        takeBit(true);
        out_.push_back(byte);
    }
    void reference(unsigned distance, unsigned length) {
        takeBit(false);
        out_.push_back(static_cast<uint8_t>(distance));
        if (length <= kPrsShortMaxLength) {
            out_.push_back(static_cast<uint8_t>(distance >> 8 | (length - 2) << 4));
        } else {
            out_.push_back(static_cast<uint8_t>(distance >> 8));
            out_.push_back(static_cast<uint8_t>(length - 17));
        }
    }
    std::vector<uint8_t> finish() {
        writeLe16(out_.data() + flagPos_, flags_);
        return std::move(out_);
    }

private:
    void startFlagWord() {
        flagPos_ = out_.size();
        out_.resize(out_.size() + 2);
        flags_ = 0;
        bits_ = 0;
    }
    // The reader fetches the next flag word as soon as it takes bit 16, before that item's
    // data, so the next word is opened right here.
    void takeBit(bool literal) {
        if (literal) flags_ |= 0x8000u >> bits_;
        if (++bits_ == 16) {
            writeLe16(out_.data() + flagPos_, flags_);
            startFlagWord();
        }
    }
    std::vector<uint8_t> out_;
    size_t flagPos_ = 0;
    uint32_t flags_ = 0;
    unsigned bits_ = 0;
};

}  // namespace

std::vector<uint8_t> prsCompress(std::span<const uint8_t> input, PrsParse parse) {
    const std::vector<Match> matches = longestMatches(input);
    std::vector<uint16_t> choice;
    if (parse == PrsParse::Optimal) {
        choice = optimalParse(matches);
    } else {
        choice.resize(input.size());
        for (size_t i = 0; i < input.size(); ++i)
            choice[i] = matches[i].length ? matches[i].length : 1;
    }
    StreamWriter writer(input.size());
    for (size_t i = 0; i < input.size();) {
        const unsigned length = choice[i];
        if (length == 1)
            writer.literal(input[i]);
        else
            writer.reference(matches[i].distance, length);
        i += length;
    }
    return writer.finish();
}

}  // namespace resources
