// Pack archives: reading a pack into the pack buffer and finding and unpacking its members.
#include "resources/pack.h"

#include <algorithm>
#include <cstring>

#include "core/state_registry.h"
#include "platform/platform.h"
#include "resources/byte_order.h"
#include "resources/prs.h"

namespace resources {

namespace {

// Rounds up to the next multiple of 16: 17 gives 32, while 16 and 0 stay as they are. Widening to
// 64 bits before the addition keeps a size near the 32-bit limit from wrapping to a small one.
uint64_t alignedSize(uint32_t storedSize) { return (uint64_t{storedSize} + 15) & ~uint64_t{15}; }

}  // namespace

std::string walkPack(std::span<const uint8_t> pack,
                     const std::function<bool(const PackMember&)>& visit) {
    // The size test has to come first: it guarantees the full 16-byte header, so the tag
    // comparison and the count read below stay inside the image.
    if (pack.size() < kPackEntrySize || std::memcmp(pack.data(), kPackTag, 2) != 0)
        return "no pack tag";
    const unsigned count = readLe16(pack.data() + 2);
    // The header takes the first 16-byte slot, hence the extra one: 3 members give a directory end
    // of 64.
    const uint64_t directoryEnd = kPackEntrySize * (uint64_t{count} + 1);
    if (directoryEnd > pack.size())
        return "directory of " + std::to_string(count) + " entries runs past the " +
               std::to_string(pack.size()) + "-byte pack";
    // Entries store no offsets, so each one follows from the rounded sizes of the members before
    // it. With 3 members the first starts at 64, and if it stores 20 bytes the second starts at
    // 96.
    uint64_t offset = directoryEnd;
    for (unsigned i = 0; i < count; ++i) {
        const uint8_t* entry = pack.data() + kPackEntrySize * (i + 1);
        const void* nul = std::memchr(entry, 0, kPackNameField);
        const size_t nameLength =
            nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - entry) : kPackNameField;
        // The name is a view into the pack's own bytes, so it is valid only while that memory
        // lives and stays unchanged.
        PackMember member{{reinterpret_cast<const char*>(entry), nameLength},
                          readLe24(entry + kPackNameField),
                          offset};
        if (visit(member)) break;
        offset += alignedSize(member.storedSize);
    }
    return {};
}

std::optional<std::span<const uint8_t>> findMember(std::span<const uint8_t> pack,
                                                   std::string_view name, std::string& problem) {
    problem.clear();
    std::optional<PackMember> found;
    // An entry's name has at most 12 characters before its NUL, so a longer request (or an
    // entry without its NUL) never matches.
    if (name.size() > kPackNameMax) return std::nullopt;
    problem = walkPack(pack, [&](const PackMember& member) {
        if (member.name.size() > kPackNameMax || member.name != name) return false;
        // Returning true ends the walk here, which is why the first of several equal names wins.
        found = member;
        return true;
    });
    if (!found) return std::nullopt;
    // The stored size only steps over members: a member's stream may run on to the end of
    // the pack whatever size its entry states, so packs whose stored sizes are off still load.
    if (found->offset > pack.size()) {
        problem = "member " + std::string(name) + " starts at offset " +
                  std::to_string(found->offset) + ", past the end of the " +
                  std::to_string(pack.size()) + "-byte pack";
        return std::nullopt;
    }
    // An offset equal to the pack size passes the check above and yields an empty span, which
    // unpress then rejects as shorter than its header.
    return pack.subspan(found->offset);
}

// A function-local static is built on first use, so the registration at the end of the file can
// rely on it during static initialisation.
PackState& packState() {
    static PackState instance;
    return instance;
}

void allocatePackBuffer() {
    auto& s = packState();
    if (!s.buffer) s.buffer = std::make_unique<uint8_t[]>(kPackBufferSize);
}

void resetPackState() {
    auto& s = packState();
    s.loaded = false;
    s.length = 0;
    s.path.clear();
}

int readfile(std::string_view path, std::span<uint8_t> buffer, size_t& length) {
    length = 0;
    const auto host = platform::hostPath(path);
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    // A path with no host form is handled as a missing file. The buffer size goes along as the
    // read limit.
    const platform::ReadStatus status =
        host ? platform::readHostFile(*host, buffer.size(), bytes, &size)
             : platform::ReadStatus::Missing;
    if (status == platform::ReadStatus::TooLarge) {
        platform::trace("readfile(%.*s): %llu bytes, larger than the %zu-byte buffer",
                        int(path.size()), path.data(), static_cast<unsigned long long>(size),
                        buffer.size());
        return -1;
    }
    if (status == platform::ReadStatus::ReadFailed) {
        platform::trace("readfile(%.*s): cannot read the file's %llu bytes", int(path.size()),
                        path.data(), static_cast<unsigned long long>(size));
        return -1;
    }
    if (status != platform::ReadStatus::Ok) {
        platform::trace("readfile(%.*s): cannot open the file", int(path.size()), path.data());
        return -1;
    }
    // The copy has no bound of its own; it relies on the limit given to readHostFile above.
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    length = bytes.size();
    return 0;
}

std::string packPath(std::string_view packName) {
    // Drops the first three characters. The min keeps substr from throwing on a shorter name, so
    // "AB" becomes just "SYSTEM\".
    return "SYSTEM\\" + std::string(packName.substr(std::min<size_t>(3, packName.size())));
}

int checkfile(std::string_view packName) {
    allocatePackBuffer();
    auto& s = packState();
    s.path = packPath(packName);
    platform::trace("checkfile(%s)", s.path.c_str());
    // The new pack overwrites the old one in place, so spans and names taken from the buffer
    // earlier no longer describe their member. On failure readfile has already set the length to
    // 0.
    s.loaded = readfile(s.path, {s.buffer.get(), kPackBufferSize}, s.length) == 0;
    return 0;
}

int unpressfile(std::string_view member, std::span<uint8_t> dest, size_t* produced) {
    platform::trace("unpressfile(%.*s) ", int(member.size()), member.data());
    const auto& s = packState();
    std::string problem;
    std::optional<std::span<const uint8_t>> data;
    if (!s.loaded)
        problem = "no pack is loaded";
    else
        data = findMember({s.buffer.get(), s.length}, member, problem);
    // Starting at -1 lets a failed lookup and a failed decompression share the error path below,
    // while a member that decompresses to 0 bytes still counts as success.
    int64_t size = -1;
    if (data) {
        size = unpress(*data, dest, &problem);
        if (size < 0) problem = "member " + std::string(member) + ": " + problem;
    }
    if (size < 0) {
        // The problem is empty only when the directory was read properly and lacks the name; then
        // "not found" is traced alone.
        if (!problem.empty())
            platform::trace("%s: %s", s.path.empty() ? "pack buffer" : s.path.c_str(),
                            problem.c_str());
        platform::trace("not found");
        return -1;
    }
    if (produced) *produced = static_cast<size_t>(size);
    platform::trace("find!");
    return 0;
}

namespace {
// The constant exists for its initialiser, which passes the state accessor and the reset function
// to the registry before main runs.
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&packState>("resources.pack", core::StateFloor::Resources, resetPackState);
}  // namespace

}  // namespace resources
