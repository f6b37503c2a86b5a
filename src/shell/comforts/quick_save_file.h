// The quick-save file: a header (version, the build's record layout, the medium, the date)
// and the registry's snapshot, read back only by the same build on the same medium.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/state_registry.h"

namespace shell::comforts {

constexpr uint32_t kQuickSaveVersion = 1;
// The header before the snapshot's bytes.
constexpr size_t kQuickSaveHeaderBytes = 56;

enum class QuickSaveRefusal { None, Damaged, OtherVersion, OtherMedium };

struct QuickSaveRead {
    std::optional<core::GameSnapshot> snapshot;
    QuickSaveRefusal refusal = QuickSaveRefusal::None;
    std::string why;  // for the trace
    int64_t savedAt = 0;  // seconds since 1970
    uint32_t clock = 0;   // the game's clock when it was saved
};

// The file's bytes; empty, with why set, when the snapshot has no persistent form.
std::string writeQuickSave(const core::GameSnapshot& snapshot, uint64_t medium, int64_t savedAt,
                           uint32_t clock, std::string& why);
QuickSaveRead readQuickSave(std::span<const uint8_t> file, uint64_t medium);

}  // namespace shell::comforts
