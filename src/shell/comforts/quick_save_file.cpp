// Writing and checking the quick-save file's header around the snapshot's bytes.
#include "shell/comforts/quick_save_file.h"

#include <cstring>

namespace shell::comforts {
namespace {

// Frames a snapshot's serialized bytes behind a fixed-size header and takes that frame apart
// again. Writing serializes first and fills the header from the result, so the stored size and
// hash describe exactly the bytes that follow. Reading checks length, magic, version, layout,
// medium, then size and hash, and parses the snapshot only after all of these pass. Its failures
// leave through one helper, so a refused read carries a reason and no snapshot.
constexpr char kMagic[4] = {'V', 'M', 'Q', 'S'};

struct Header {
    char magic[4];
    uint32_t version;
    uint64_t layout;
    uint64_t medium;
    int64_t savedAt;
    uint32_t clock;
    uint32_t unused;  // zero
    uint64_t payloadHash;  // the snapshot's bytes, so that a damaged file is told apart
    uint64_t payloadSize;
};
// The struct goes to and from the file as raw memory, so it may hold no padding: 4+4+8+8+8+4+4+8+8
// is 56, and `unused` fills the gap that would otherwise open before payloadHash.
static_assert(std::has_unique_object_representations_v<Header>);
static_assert(sizeof(Header) == kQuickSaveHeaderBytes);

uint64_t hashOf(std::span<const uint8_t> bytes) {
    core::StateHasher h;
    h.bytes(bytes.data(), bytes.size());
    return h.digest();
}

QuickSaveRead refused(QuickSaveRefusal refusal, std::string why) {
    QuickSaveRead r;
    r.refusal = refusal;
    r.why = std::move(why);
    return r;
}

}  // namespace

std::string writeQuickSave(const core::GameSnapshot& snapshot, uint64_t medium, int64_t savedAt,
                           uint32_t clock, std::string& why) {
    const std::string payload = core::writeSnapshot(snapshot, why);
    if (payload.empty()) return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(payload.data());
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kQuickSaveVersion;
    h.layout = core::stateLayoutFingerprint();
    h.medium = medium;
    h.savedAt = savedAt;
    h.clock = clock;
    h.payloadHash = hashOf({bytes, payload.size()});
    h.payloadSize = payload.size();
    std::string file(reinterpret_cast<const char*>(&h), sizeof h);
    return file + payload;
}

QuickSaveRead readQuickSave(std::span<const uint8_t> file, uint64_t medium) {
    Header h{};
    if (file.size() < sizeof h) return refused(QuickSaveRefusal::Damaged, "shorter than a header");
    std::memcpy(&h, file.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        return refused(QuickSaveRefusal::Damaged, "not a quick save");
    // A version or layout of another build says so before anything else is trusted.
    if (h.version != kQuickSaveVersion)
        return refused(QuickSaveRefusal::OtherVersion, "version " + std::to_string(h.version));
    if (h.layout != core::stateLayoutFingerprint())
        return refused(QuickSaveRefusal::OtherVersion, "records of another build");
    if (h.medium != medium) return refused(QuickSaveRefusal::OtherMedium, "another medium");
    const auto payload = file.subspan(sizeof h);
    // The size is compared first, so a file cut short or grown is refused without being hashed.
    if (h.payloadSize != payload.size() || h.payloadHash != hashOf(payload))
        return refused(QuickSaveRefusal::Damaged, "its records do not match their hash");
    QuickSaveRead r;
    r.snapshot = core::readSnapshot(payload, r.why);
    // refused() builds a new result, so nothing half-filled in r gets out; only the reason is
    // carried over.
    if (!r.snapshot) return refused(QuickSaveRefusal::Damaged, r.why);
    r.savedAt = h.savedAt;
    r.clock = h.clock;
    return r;
}

}  // namespace shell::comforts
