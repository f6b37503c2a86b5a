// Fuzzes the save folder as the save and load screens see it: the input is a folder of files
// (names a slot's file could have and names it could not), listed, summarised, titled, each
// listed slot loaded, and listed again as the screens offer it.
#include <cstdint>
#include <fstream>
#include <string>

#include "core/folders.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "scratch_folder.h"

namespace {

constexpr const char* kNames[] = {"QTX00000", "qtx00001", "QTX00023", "QTX00024", "QTX0004",
                                  "QTX00004.TMP", "QtX00007", "QTX000a1", "QTX00007"};

// Each file: a byte picking its name, two bytes of length (little-endian), the contents.
void writeFolder(const std::filesystem::path& dir, const uint8_t* data, size_t size) {
    while (size >= 3) {
        const char* name = kNames[data[0] % std::size(kNames)];
        const size_t length = std::min<size_t>(data[1] | data[2] << 8, size - 3);
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 3), static_cast<std::streamsize>(length));
        data += 3 + length;
        size -= 3 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = fuzz::freshScratchFolder("save_folder");
    core::folders().saveDir = platform::windowsPathFor(dir.string());
    core::folders().saveDrive = core::folders().saveDir.substr(0, 2);
    writeFolder(dir, data, size);

    save::SaveList list;
    const int count = save::savescan(list);
    if (count != list.count || count < 0 || count > save::kSlotCount) __builtin_trap();
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        // One file per slot, in the order of the slots.
        const int slot = save::slotOfName(list.names[size_t(i)]);
        if (slot <= previous) __builtin_trap();
        previous = slot;
        save::SummaryBytes summary{};
        if (save::savesummary(list.names[size_t(i)], summary).empty() &&
            save::dateline(save::readSummary(summary), 2).size() > 64)
            __builtin_trap();
        if (save::savedtitle(list.names[size_t(i)]).size() > save::kTitleBytes) __builtin_trap();
        if (save::loadfile(save::slotPath(slot), save::saveBuffers()) == 0) save::loadimage();
    }
    // The screens' listing keeps a part of those files, in the same order, the folder still there.
    save::SaveList readable;
    const int listed = save::scanReadable(readable);
    if (listed != readable.count || listed > count || readable.folderLost) __builtin_trap();
    for (int i = 1; i < listed; ++i)
        if (save::slotOfName(readable.names[size_t(i)]) <=
            save::slotOfName(readable.names[size_t(i - 1)]))
            __builtin_trap();
    return 0;
}
