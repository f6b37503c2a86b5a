// Pack archive writer.
#include "resources/pack_writer.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "resources/byte_order.h"
#include "resources/pack.h"
#include "resources/prs_compress.h"

namespace resources {

namespace {

bool validName(const std::string& name) {
    // Twelve characters at most leave room for the NUL in the 13-byte name field.
    if (name.empty() || name.size() > resources::kPackNameMax) return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c >= 0x7F) return false;
    return true;
}

// The prs stream of every member of every pack, compressed on all the machine's processors
// at once: one pool over all the packs, so that many small packs keep every processor busy.
// Packs with a problem are left out.
std::vector<std::vector<std::vector<uint8_t>>> compressAll(
    const std::vector<const std::vector<PackInput>*>& packs,
    const std::vector<std::string>& problems) {
    // Each job is a pack index and a member index, which flattens all packs into a single work
    // list.
    std::vector<std::pair<size_t, size_t>> jobs;
    std::vector<std::vector<std::vector<uint8_t>>> streams(packs.size());
    for (size_t p = 0; p < packs.size(); ++p) {
        if (!problems[p].empty()) continue;
        // Every slot is created before a thread starts. The workers then write to separate
        // elements and no vector is resized under them, so the results need no lock.
        streams[p].resize(packs[p]->size());
        for (size_t m = 0; m < packs[p]->size(); ++m) jobs.emplace_back(p, m);
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to exactly one thread. A thread stops at its first index past
        // the list, so the counter ends above jobs.size().
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            const auto [p, m] = jobs[i];
            streams[p][m] = resources::prsCompress((*packs[p])[m].data);
        }
    };
    // hardware_concurrency may return 0, which counts as one processor. The calling thread works
    // too: 8 processors and 3 jobs give 3 helpers, of which 2 are new threads. Without jobs none
    // is started and work returns at once.
    const size_t helpers =
        std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1u), jobs.size());
    std::vector<std::thread> threads;
    for (size_t t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
    // The workers hold references to this function's locals, so all must finish before it returns.
    for (auto& t : threads) t.join();
    return streams;
}

// The names and sizes the format can hold; an empty text when all are fine.
std::string memberProblem(const std::vector<PackInput>& members) {
    // The header keeps the member count in 16 bits.
    if (members.size() > 0xFFFF) {
        return std::to_string(members.size()) + " members; a pack holds at most 65535";
    }
    std::set<std::string> seen;
    for (const auto& m : members) {
        if (!validName(m.name)) {
            return "member name '" + m.name +
                   "' is not 1 to 12 printable ASCII characters without blanks";
        }
        if (!seen.insert(m.name).second) {
            return "two members are named " + m.name + "; the game would only find the first";
        }
        // The prs header states the decompressed size in 32 bits.
        if (m.data.size() > UINT32_MAX) {
            return m.name + ": larger than 4 GiB";
        }
    }
    return {};
}

// The header, the directory and the compressed members laid out as the game reads them.
bool layOut(const std::vector<PackInput>& members, const std::vector<std::vector<uint8_t>>& streams,
            std::vector<uint8_t>& pack, std::string& problem) {
    const size_t entry = resources::kPackEntrySize;
    // The zero fill also supplies the NUL after each name and the unused header bytes, so only the
    // other fields are written below.
    pack.assign(entry * (members.size() + 1), 0);
    pack[0] = resources::kPackTag[0];
    pack[1] = resources::kPackTag[1];
    resources::writeLe16(pack.data() + 2, static_cast<uint32_t>(members.size()));
    for (size_t i = 0; i < members.size(); ++i) {
        const auto& stream = streams[i];
        // The directory entry holds the stored size in three bytes.
        if (stream.size() > 0xFFFFFF) {
            problem = members[i].name + ": compressed to " + std::to_string(stream.size()) +
                      " bytes, more than a pack entry can record (16,777,215)";
            return false;
        }
        // The pointer is taken afresh for each member and used before the insert below, since
        // growing the vector may move its storage.
        uint8_t* e = pack.data() + entry * (i + 1);
        std::copy(members[i].name.begin(), members[i].name.end(), e);
        resources::writeLe24(e + resources::kPackNameField, static_cast<uint32_t>(stream.size()));
        pack.insert(pack.end(), stream.begin(), stream.end());
        // Pads to the next 16-byte boundary, matching the rounding walkPack uses to find the next
        // member. With one member of 20 bytes the data ends at 52 and the pack grows to 64.
        pack.resize((pack.size() + entry - 1) / entry * entry, 0);
    }
    // This can only be judged once everything is laid out. On either failure pack keeps what was
    // written so far, so callers must go by the problem and not by an empty pack.
    if (pack.size() > resources::kPackBufferSize) {
        problem = "the pack would be " + std::to_string(pack.size()) +
                  " bytes, larger than the game's " + std::to_string(resources::kPackBufferSize) +
                  "-byte pack buffer";
        return false;
    }
    return true;
}

std::vector<std::string> buildAll(const std::vector<const std::vector<PackInput>*>& inputs,
                                  std::vector<std::vector<uint8_t>>& packs) {
    std::vector<std::string> problems(inputs.size());
    // Names and sizes are checked before any compression, so a rejected pack costs no compression
    // time and its streams stay empty; layOut must then be skipped for it, as it indexes one
    // stream per member.
    for (size_t p = 0; p < inputs.size(); ++p) problems[p] = memberProblem(*inputs[p]);
    const auto streams = compressAll(inputs, problems);
    packs.assign(inputs.size(), {});
    for (size_t p = 0; p < inputs.size(); ++p)
        if (problems[p].empty()) layOut(*inputs[p], streams[p], packs[p], problems[p]);
    return problems;
}

}  // namespace

std::vector<std::string> buildPacks(const std::vector<std::vector<PackInput>>& inputs,
                                    std::vector<std::vector<uint8_t>>& packs) {
    std::vector<const std::vector<PackInput>*> all;
    // Only pointers are gathered, which spares copying the members' data; inputs outlives the call
    // that uses them.
    for (const auto& members : inputs) all.push_back(&members);
    return buildAll(all, packs);
}

bool buildPack(const std::vector<PackInput>& members, std::vector<uint8_t>& pack,
               std::string& problem) {
    std::vector<std::vector<uint8_t>> built;
    // One input always yields one problem and one pack, so both front calls have an element to
    // return.
    problem = buildAll({&members}, built).front();
    pack = std::move(built.front());
    return problem.empty();
}

}  // namespace resources
