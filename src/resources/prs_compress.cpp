// The prs compressor: exact longest matches within the window, then a shortest-path parse.
#include "resources/prs_compress.h"

#include <algorithm>

#include "resources/byte_order.h"
#include "resources/prs.h"

namespace resources {

namespace {

struct Match {
    uint16_t length = 0;  // 0 when no match of at least 3 bytes exists
    uint16_t distance = 0;
};

// Longest match at every position over all distances 1 to 4095 (a copy may overlap the
// bytes it produces), found through hash chains of 3-byte prefixes.
std::vector<Match> longestMatches(std::span<const uint8_t> in) {
    const size_t n = in.size();
    std::vector<Match> matches(n);
    if (n < kPrsMinLength) return matches;
    constexpr unsigned kHashBits = 15;
    std::vector<int32_t> head(1u << kHashBits, -1);
    std::vector<int32_t> previous(n, -1);
    auto hash = [&](size_t i) {
        const uint32_t key = in[i] | in[i + 1] << 8 | in[i + 2] << 16;
        return (key * 2654435761u) >> (32 - kHashBits);
    };
    for (size_t i = 0; i + kPrsMinLength <= n; ++i) {
        const uint32_t h = hash(i);
        const size_t limit = std::min<size_t>(kPrsMaxLength, n - i);
        Match best;
        for (int32_t candidate = head[h]; candidate >= 0 && i - candidate <= kPrsMaxDistance;
             candidate = previous[candidate]) {
            const uint8_t* a = &in[candidate];
            const uint8_t* b = &in[i];
            // A candidate can only beat the best if it also matches the byte that ended it.
            if (best.length && a[best.length] != b[best.length]) continue;
            size_t length = 0;
            while (length < limit && a[length] == b[length]) ++length;
            if (length > best.length && length >= kPrsMinLength) {
                best = {static_cast<uint16_t>(length), static_cast<uint16_t>(i - candidate)};
                if (length == limit) break;
            }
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
        for (unsigned length = kPrsMinLength; length <= matches[i].length; ++length) {
            const uint32_t c =
                (length <= kPrsShortMaxLength ? kShortCost : kLongCost) + cost[i + length];
            if (c < best) {
                best = c;
                bestLength = static_cast<uint16_t>(length);
            }
        }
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
