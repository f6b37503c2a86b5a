// The prs compressor: writes streams that unpress reads, for vmtool, tests and benchmarks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace resources {

enum class PrsParse {
    Optimal,  // the smallest stream the format allows (every parse weighed by its size)
    Greedy,   // the longest match at each position: the baseline the optimal parse beats
};

// A whole prs stream (header, body) for input of less than 4 GiB. The header's last eight
// bytes are zero.
std::vector<uint8_t> prsCompress(std::span<const uint8_t> input,
                                 PrsParse parse = PrsParse::Optimal);

}  // namespace resources
