// Writes pack archives: members compressed in the prs form, laid out as the game reads them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

struct PackInput {
    std::string name;           // the member name, 1 to 12 printable ASCII characters
    std::vector<uint8_t> data;  // the member's plain bytes
};

// Header "fp", count, twelve zero bytes; the directory; each member compressed and padded
// to 16 bytes. False with problem for a bad or repeated name, a member too large for the
// format, or a pack larger than the game's pack buffer.
bool buildPack(const std::vector<PackInput>& members, std::vector<uint8_t>& pack,
               std::string& problem);
// Several packs at once, the members of all of them compressed together on every processor.
// Returns a problem for each pack, empty where packs[i] was built.
std::vector<std::string> buildPacks(const std::vector<std::vector<PackInput>>& inputs,
                                    std::vector<std::vector<uint8_t>>& packs);

}  // namespace resources
