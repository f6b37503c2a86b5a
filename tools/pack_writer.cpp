// Pack archive writer.
#include "pack_writer.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "resources/byte_order.h"
#include "resources/pack.h"
#include "resources/prs_compress.h"

namespace vmtool {

namespace {

// Accepts bytes 0x21 to 0x7E. Reading them as unsigned char keeps bytes from 0x80 up from turning
// negative and being judged by the wrong bound.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > resources::kPackNameMax) return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c >= 0x7F) return false;
    return true;
}

// Every member's prs stream, compressed on all the machine's processors at once.
std::vector<std::vector<uint8_t>> compressAll(const std::vector<PackInput>& members) {
    // Sized before any thread starts and never resized, so each worker can fill its own elements
    // without a lock.
    std::vector<std::vector<uint8_t>> streams(members.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter hands out each index once; a worker stops at the first index past the
        // end, and quick workers simply take more members.
        for (size_t i; (i = next.fetch_add(1)) < members.size();)
            streams[i] = resources::prsCompress(members[i].data);
    };
    // hardware_concurrency may return 0, hence the lower bound of 1. The calling thread is
    // counted: 8 processors and 3 members give 3 workers, two new threads plus this one.
    const size_t helpers =
        std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), members.size());
    std::vector<std::thread> threads;
    for (size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
    // All threads must be joined before returning, as they use this function's local variables.
    for (auto& t : threads) t.join();
    return streams;
}

}  // namespace

// Checks count, names and sizes before the costly compression. Members keep the order given, and
// pack is only meaningful when the result is true.
bool buildPack(const std::vector<PackInput>& members, std::vector<uint8_t>& pack,
               std::string& problem) {
    if (members.size() > 0xFFFF) {
        problem = std::to_string(members.size()) + " members; a pack holds at most 65535";
        return false;
    }
    std::set<std::string> seen;
    for (const auto& m : members) {
        if (!validName(m.name)) {
            problem = "member name '" + m.name +
                      "' is not 1 to 12 printable ASCII characters without blanks";
            return false;
        }
        // Names are compared byte for byte, so two that differ in case count as different.
        if (!seen.insert(m.name).second) {
            problem = "two members are named " + m.name + "; the game would only find the first";
            return false;
        }
        if (m.data.size() > UINT32_MAX) {
            problem = m.name + ": larger than 4 GiB";
            return false;
        }
    }
    const size_t entry = resources::kPackEntrySize;
    // One extra entry at the front serves as the header, holding the tag and the member count. The
    // zero fill also pads names shorter than their field.
    pack.assign(entry * (members.size() + 1), 0);
    pack[0] = resources::kPackTag[0];
    pack[1] = resources::kPackTag[1];
    resources::writeLe16(pack.data() + 2, static_cast<uint32_t>(members.size()));
    const auto streams = compressAll(members);
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& stream = streams[i];
        // The size field has 24 bits, and a larger value would lose its top byte.
        if (stream.size() > 0xFFFFFF) {
            problem = members[i].name + ": compressed to " + std::to_string(stream.size()) +
                      " bytes, more than a pack entry can record (16,777,215)";
            return false;
        }
        // Computed anew for each member and used before the stream is appended, because growing
        // the pack may move it.
        uint8_t* e = pack.data() + entry * (i + 1);
        std::copy(members[i].name.begin(), members[i].name.end(), e);
        resources::writeLe24(e + resources::kPackNameField, static_cast<uint32_t>(stream.size()));
        pack.insert(pack.end(), stream.begin(), stream.end());
        // Rounds up to a whole number of entries with zeros; an exact multiple stays unchanged. No
        // offset is stored in the entry, so a member's place follows from the order and rounded
        // sizes of those before it.
        pack.resize((pack.size() + entry - 1) / entry * entry, 0);
    }
    if (pack.size() > resources::kPackBufferSize) {
        problem = "the pack would be " + std::to_string(pack.size()) +
                  " bytes, larger than the game's " +
                  std::to_string(resources::kPackBufferSize) + "-byte pack buffer";
        return false;
    }
    return true;
}

}  // namespace vmtool
