// The snapshot's byte form: records by name and length, pointers as offsets into live records.
#include <algorithm>
#include <array>

#include "core/state_registry.h"

namespace core {
namespace {

// Course records without their own writer that were read through and hold no pointer, so
// that their bytes mean the same in another process. A record missing here and without a
// writeState/readState refuses the write, rather than writing addresses of this process.
constexpr std::array<std::string_view, 18> kPlainRecords = {
    "core.globals",        "core.random",          "core.scenario",      "graphics.bitmap",
    "graphics.effects",    "graphics.wait_icon",   "msgwin.markers",     "msgwin.scene_record",
    "script.day_loop",     "script.place_chooser", "script.places",      "script.scene_loader",
    "save.buffers",        "shell.advance",        "shell.end_screen",   "shell.hide",
    "shell.input",         "shell.wait_icon",
};

// A writer alone is not enough: persistAs gives a byte-for-byte one to every trivially copyable
// course record of ordinary alignment, even one that holds pointers.
bool persists(const StateRecord& r) {
    return r.ownForm || (r.write && std::find(kPlainRecords.begin(), kPlainRecords.end(),
                                              r.name) != kPlainRecords.end());
}

// Matches only addresses inside the record object itself, from its base up to but not including
// base plus liveSize. Heap memory that a record owns, such as a vector's elements, is not found.
// Run records are searched as well.
const StateRecord* recordHolding(const void* p) {
    const auto* at = static_cast<const uint8_t*>(p);
    for (const StateRecord* r : stateRecords()) {
        const auto* base = static_cast<const uint8_t*>(r->live());
        if (at >= base && at < base + r->liveSize) return r;
    }
    return nullptr;
}

const StateRecord* recordNamed(std::string_view name) {
    for (const StateRecord* r : stateRecords())
        if (r->name == name) return r;
    return nullptr;
}

}  // namespace

bool StateWriter::holds(const void* p) { return p && recordHolding(p); }

void StateWriter::pointer(const void* p) {
    const StateRecord* r = p ? recordHolding(p) : nullptr;
    if (p && !r) return refuse("a pointer outside every record");
    // Null goes out as an empty name with offset 0; a pointer 24 bytes into a record goes out as
    // that record's name and 24.
    text(r ? r->name : std::string_view{});
    value(uint64_t(r ? static_cast<const uint8_t*>(p) - static_cast<const uint8_t*>(r->live())
                     : 0));
}

const void* StateReader::livePointer(size_t size) {
    std::string name;
    text(name);
    uint64_t offset = 0;
    value(offset);
    if (name.empty() && offset != 0) refuse("a null pointer with an offset");
    // An empty name is a valid null, while an earlier refusal also ends here, before a half-read
    // name is looked up.
    if (name.empty() || !refusal_.empty()) return nullptr;
    const StateRecord* r = recordNamed(name);
    // The offset is tested first so that the subtraction cannot wrap. With liveSize 100 and offset
    // 96, an object of 8 bytes is refused because only 4 remain.
    if (!r || offset > r->liveSize || size > r->liveSize - offset) {
        refuse("a pointer outside its record");
        return nullptr;
    }
    return static_cast<const uint8_t*>(r->live()) + offset;
}

std::string writeSnapshot(const GameSnapshot& snapshot, std::string& why) {
    StateWriter w;
    if (!snapshot.copies_) return {};
    for (const GameSnapshot::Copy& c : *snapshot.copies_) {
        const StateRecord& r = *c.record;
        if (!persists(r)) {
            why = std::string(r.name) + " has no persistent form";
            return {};
        }
        // Each record gets its own writer, so its payload can be stored behind its length and a
        // refusal can be reported with its name.
        StateWriter part;
        r.write(part, c.data);
        if (!part.refusal().empty()) {
            why = std::string(r.name) + ": " + part.refusal();
            return {};
        }
        w.text(r.name);
        w.text(part.data());
    }
    return std::move(w.data());
}

// Walks the registry, not the data, so the records must come in registry order, as snapshotGame
// collects them. It builds copies only; the live records change when restoreGame is called.
std::optional<GameSnapshot> readSnapshot(std::span<const uint8_t> data, std::string& why) {
    StateReader in(data);
    GameSnapshot s;
    s.copies_.reset(new std::vector<GameSnapshot::Copy>);
    for (const StateRecord* r : stateRecords()) {
        if (r->scope != StateScope::Course) continue;
        std::string name, payload;
        in.text(name);
        in.text(payload);
        // A record that is absent, extra or out of order shows up here as a name that does not
        // match.
        if (!in.refusal().empty() || name != r->name) {
            why = "record " + std::string(r->name) + " missing";
            return std::nullopt;
        }
        StateReader part({reinterpret_cast<const uint8_t*>(payload.data()), payload.size()});
        void* copy = r->read ? r->read(part) : nullptr;
        // The copy joins the snapshot before it is checked, so that the early return below frees
        // it along with those already read.
        if (copy) s.copies_->push_back({r, copy});
        // A payload that is too short sets a refusal; one that is too long is caught by atEnd.
        if (!copy || !part.refusal().empty() || !part.atEnd()) {
            why = std::string(r->name) + ": " +
                  (part.refusal().empty() ? "wrong length" : part.refusal());
            return std::nullopt;
        }
    }
    if (!in.atEnd()) {
        why = "bytes after the last record";
        return std::nullopt;
    }
    return s;
}

uint64_t stateLayoutFingerprint() {
    StateHasher h;
    for (const StateRecord* r : stateRecords())
        if (r->scope == StateScope::Course) {
            // Names and sizes go in by registry order, so a record that grows from 64 to 72 bytes
            // changes the digest.
            h.text(r->name);
            h.value(r->copySize);
        }
    return h.digest();
}

}  // namespace core
