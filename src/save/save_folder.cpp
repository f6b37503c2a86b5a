// The save folder: slot file names, writing and reading whole saves, the listing and the
// summaries of the files found, and the free-space check.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/folders.h"
#include "core/scenario_state.h"
#include "msgwin/scene_record.h"
#include "platform/host/ascii_case.h"
#include "platform/platform.h"
#include "resources/byte_order.h"
#include "save/save_failure.h"
#include "save/save_file.h"

namespace save {

namespace {

// Ties the 24 slots to file names in the save folder, moves whole saves between those files and a
// caller's buffers, and reads only the start of a file when a list needs its summary or title.
// savescan yields the names that savesummary and savedtitle take, while slotPath builds the path
// for savefile and loadfile. slotOfName alone decides which files count as saves. Nothing is
// remembered between calls, so a listing is only as fresh as its last scan.
constexpr const char* kNamePrefix = "QTX000";
constexpr size_t kNameLength = 8;
// Below this the save folder's drive counts as full.
constexpr uint64_t kLeastFreeBytes = 8192;

std::string inSaveFolder(const std::string& name) { return core::folders().saveDir + "\\" + name; }

// A file the game could have written: its magic, flags of 0 or 1, a seen-scene count the
// record can hold. Anything else is not applied at all.
const char* refusal(const SaveBuffers& b) {
    if (b.header[0] != 'S' || b.header[1] != 'C') return "it does not begin with \"SC\"";
    // The flags fill body bytes 24 to 535, up to the start of the work words.
    for (size_t i = kBodyFlags; i < kBodyWork; ++i)
        if (b.body[i] > 1) return "a flag is neither 0 nor 1";
    // Checked here because loadimage later hands the record to sceneload without looking at the
    // count.
    if (resources::readLe16(&b.body[kBodySeen]) > msgwin::kSceneRecordCapacity)
        return "its seen-scene count is above 96";
    return nullptr;
}

}  // namespace

std::string slotFileName(int slot) {
    char name[16];
    // Two padded digits keep the name at the eight characters slotOfName demands: slot 23 gives
    // QTX00023.
    std::snprintf(name, sizeof name, "%s%02d", kNamePrefix, slot);
    return name;
}

int slotOfName(std::string_view name) {
    // The length test comes first, so that indexes 6 and 7 below are within the name.
    if (name.size() != kNameLength ||
        !platform::equalsIgnoringAsciiCase(name.substr(0, 6), kNamePrefix))
        return -1;
    const char tens = name[6], ones = name[7];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
    // The digits "17" give 10 * 1 + 7 = 17. "24" to "99" parse as well, but lie past the last slot
    // and end as -1.
    const int slot = 10 * (tens - '0') + (ones - '0');
    return slot < kSlotCount ? slot : -1;
}

std::string slotPath(int slot) { return inSaveFolder(slotFileName(slot)); }

int savefile(const std::string& path, const SaveBuffers& buffers) {
    // These are views, not copies: header first, then body, which puts the body at file offset
    // 512, where loadfile and savesummary look for it.
    const std::vector<std::string_view> blocks = {
        {reinterpret_cast<const char*>(buffers.header.data()), buffers.header.size()},
        {reinterpret_cast<const char*>(buffers.body.data()), buffers.body.size()}};
    // The name differs from every slot's name, so no listing ever takes a half-written save.
    switch (platform::writeFileInBlocks(path, path + ".TMP", blocks)) {
        case platform::BlockWrite::Done:
            return 0;
        case platform::BlockWrite::CannotCreate:
            sayWhySaveFailed(path);
            return 1;
        case platform::BlockWrite::WriteFailed:
            break;
    }
    return 2;
}

int loadfile(const std::string& path, SaveBuffers& buffers) {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    const auto read = platform::readFileStart(path, kFileSize, bytes, size);
    if (read == platform::StartRead::CannotOpen) {
        platform::trace("loadfile: cannot open %s", path.c_str());
        return 1;
    }
    // The read stops at 4,608 bytes, so a longer file would still fill the vector exactly;
    // comparing its size too is what turns it away.
    if (read == platform::StartRead::ReadFailed || size != kFileSize || bytes.size() != kFileSize) {
        platform::trace("loadfile: %s is %llu bytes long, not %zu, or cannot be read", path.c_str(),
                        static_cast<unsigned long long>(size), kFileSize);
        return 2;
    }
    // The file is unpacked into a local copy, and the caller's buffers change only after refusal
    // has passed it. A refused file thus leaves them whole.
    SaveBuffers loaded;
    std::copy(bytes.begin(), bytes.begin() + kHeaderSize, loaded.header.begin());
    std::copy(bytes.begin() + kHeaderSize, bytes.end(), loaded.body.begin());
    if (const char* why = refusal(loaded)) {
        platform::trace("loadfile: %s is refused: %s", path.c_str(), why);
        return 2;
    }
    buffers = loaded;
    return 0;
}

int savescan(SaveList& list) {
    const std::string& folder = core::folders().saveDir;
    platform::trace("savescan(%s\\%s*)", folder.c_str(), kNamePrefix);
    list = SaveList{};
    // A folder that cannot be listed gives the same result as an empty one: no names and a count
    // of 0.
    auto names = platform::listFiles(folder).value_or(std::vector<std::string>{});
    // Byte order puts the all-capitals spelling first: the one a slot's path finds.
    std::sort(names.begin(), names.end());
    std::array<bool, kSlotCount> taken{};
    for (const auto& name : names) {
        const int slot = slotOfName(name);
        // Of two spellings of one slot, such as QTX00003 and qtx00003, the first in byte order is
        // kept. One name per slot also keeps count within the 24 entries.
        if (slot < 0 || taken[size_t(slot)]) continue;
        taken[size_t(slot)] = true;
        list.names[size_t(list.count++)] = name;
    }
    // Byte order would put QTX00009 before qtx00001, so the kept names are sorted again by slot.
    // Only the filled part is sorted: the empty names behind it would count as slot -1 and move to
    // the front.
    std::sort(
        list.names.begin(), list.names.begin() + list.count,
        [](const std::string& a, const std::string& b) { return slotOfName(a) < slotOfName(b); });
    return list.count;
}

std::string savesummary(const std::string& name, SummaryBytes& summary) {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    switch (platform::readFileStart(inSaveFolder(name), kSummaryReadBytes, bytes, size)) {
        case platform::StartRead::CannotOpen:
            return "cannot be opened";
        case platform::StartRead::ReadFailed:
            return "cannot be read";
        case platform::StartRead::Done:
            break;
    }
    // 512 + 24 = 536 bytes are enough, although up to 768 are asked for. On failure the caller's
    // summary stays untouched.
    if (bytes.size() < kHeaderSize + kSummarySize)
        return "is " + std::to_string(size) + " bytes long, too short to hold its summary (" +
               std::to_string(kHeaderSize + kSummarySize) + " bytes)";
    std::copy(bytes.begin() + kHeaderSize, bytes.begin() + kHeaderSize + kSummarySize,
              summary.begin());
    return {};
}

std::string savedtitle(const std::string& name) {
    std::vector<uint8_t> bytes;
    uint64_t size = 0;
    if (platform::readFileStart(inSaveFolder(name), kTitleOffset + kTitleBytes, bytes, size) !=
        platform::StartRead::Done)
        return {};
    // A file of four bytes or fewer has no title, and the iterator below would pass its end.
    if (bytes.size() <= kTitleOffset) return {};
    const auto begin = bytes.begin() + kTitleOffset;
    // The title ends at its first zero byte, or after 64 bytes when there is none.
    return std::string(begin, std::find(begin, bytes.end(), uint8_t(0)));
}

int diskfree() {
    const auto free = platform::freeDiskSpace(core::folders().saveDrive);
    if (!free) return -1;
    // Exactly 8,192 free bytes are still enough; 8,191 count as full.
    return *free < kLeastFreeBytes ? 1 : 0;
}

}  // namespace save
