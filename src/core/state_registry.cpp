// The registry of state records and the whole-game reset, snapshot, restore and hash.
#include "core/state_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <tuple>

namespace core {
namespace {

// Collects the records that subsystems enter and runs reset, snapshot, restore and hash over them
// through their function pointers. enterState keeps its own copy of each record and a sorted list
// of pointers to them, and the whole-game functions follow that order. Snapshots point back to
// these kept records, which stay in place until the process ends.
struct Registry {
    std::vector<std::unique_ptr<StateRecord>> owned;
    std::vector<const StateRecord*> ordered;  // lowest floor first, then by name
};

Registry& theRegistry() {
    // Built on first use, so static initialisers in other files can enter records whatever order
    // they run in.
    static Registry instance;
    return instance;
}

const std::vector<const StateRecord*>& registry() { return theRegistry().ordered; }

bool ordered(const StateRecord* a, const StateRecord* b) {
    // Ordering by floor and name makes the result independent of the order of entry, which
    // snapshots and hashes rely on.
    return std::tie(a->floor, a->name) < std::tie(b->floor, b->name);
}

}  // namespace

bool enterState(const StateRecord& record) {
    auto& records = theRegistry().ordered;
    const auto same = std::find_if(records.begin(), records.end(),
                                   [&](const StateRecord* r) { return r->name == record.name; });
    if (same != records.end()) {
        // Two records under one name would make a snapshot ambiguous: a programming error.
        std::fprintf(stderr, "state record %.*s entered twice\n", int(record.name.size()),
                     record.name.data());
        std::abort();
    }
    // The caller's record may be a temporary. Each kept one has its own allocation, so its address
    // survives growth of the owned vector.
    const StateRecord* kept =
        theRegistry().owned.emplace_back(std::make_unique<StateRecord>(record)).get();
    records.insert(std::upper_bound(records.begin(), records.end(), kept, ordered), kept);
    return true;
}

const std::vector<const StateRecord*>& stateRecords() { return registry(); }

// A copy is an untyped pointer that only its record's drop can delete with the right type, so this
// must come before the list goes.
void GameSnapshot::Dropper::operator()(std::vector<Copy>* copies) const {
    for (const Copy& c : *copies) c.record->drop(c.data);
    delete copies;
}

GameSnapshot::~GameSnapshot() = default;

size_t GameSnapshot::bytes() const {
    size_t total = 0;
    if (copies_)
        for (const Copy& c : *copies_) total += c.record->bytes(c.data);
    return total;
}

size_t GameSnapshot::pictureBytes() const {
    size_t total = 0;
    if (copies_)
        for (const Copy& c : *copies_) total += c.record->pictureBytes(c.data);
    return total;
}

void resetGame() {
    for (const StateRecord* r : registry()) r->reset();
}

GameSnapshot snapshotGame() {
    GameSnapshot s;
    s.copies_.reset(new std::vector<GameSnapshot::Copy>);
    s.copies_->reserve(registry().size());
    for (const StateRecord* r : registry())
        if (r->scope == StateScope::Course) s.copies_->push_back({r, r->copy()});
    return s;
}

void restoreGame(const GameSnapshot& snapshot) {
    if (!snapshot.copies_) return;
    // Copies were stored lowest floor first, so they go back in that order. The snapshot is only
    // read and can be restored again.
    for (const auto& c : *snapshot.copies_) c.record->restore(c.data);
}

uint64_t hashSnapshot(const GameSnapshot& snapshot) {
    StateHasher h;
    if (snapshot.copies_)
        for (const auto& c : *snapshot.copies_) {
            h.text(c.record->name);
            c.record->hash(h, c.data);
        }
    return h.digest();
}

// Must feed the hasher the same names and values in the same order as hashSnapshot, or the two
// digests would differ for equal states.
uint64_t hashGame() {
    StateHasher h;
    for (const StateRecord* r : registry())
        if (r->scope == StateScope::Course) {
            h.text(r->name);
            r->hashLive(h);
        }
    return h.digest();
}

}  // namespace core
