// The rollback's points as changes against their neighbours: one whole copy of the plain
// records travels along the points, XORed with each change it passes, and the records that
// are not plain bytes are shared between neighbours whose copies hash alike.
#include "shell/comforts/rollback_history.h"

#include <algorithm>
#include <cstring>

#include "shell/comforts/change_packing.h"

namespace shell::comforts {
namespace {

// Keeps a line of past game states in which a single full copy of the plain records is moved from
// point to point by XOR changes, while the other records are held as shared copies. Taking a point
// encodes the step from the previous one and stores it in that older point; restoring walks the
// full copy along those steps and writes it into the records. It all rests on whole_ holding the
// bytes of point wholeAt_, so the copy has to be moved before any change it still needs is erased.
constexpr size_t kWord = sizeof(uint64_t);

// Goes through memcpy because the offsets compared need not be multiples of eight.
bool wordsEqual(const uint8_t* a, const uint8_t* b, size_t at) {
    uint64_t x, y;
    std::memcpy(&x, a + at, kWord);
    std::memcpy(&y, b + at, kWord);
    return x == y;
}

size_t firstDifference(const uint8_t* a, const uint8_t* b, size_t size) {
    size_t at = 0;
    while (at + kWord <= size && wordsEqual(a, b, at)) at += kWord;
    while (at < size && a[at] == b[at]) ++at;
    return at;
}

// One past the last difference (first when none after it).
size_t endOfDifferences(const uint8_t* a, const uint8_t* b, size_t first, size_t size) {
    size_t end = size;
    while (end >= first + kWord && wordsEqual(a, b, end - kWord)) end -= kWord;
    while (end > first && a[end - 1] == b[end - 1]) --end;
    return end;
}

}  // namespace

// A change: where its differing bytes begin and how far they reach, then, each packed, one
// bit a byte over that reach for the bytes that differ, and those bytes XORed. A page's new
// text differs from the old one in few places and by few values, which the packing of the
// two apart shrinks far better than of the bytes as they lie.
std::vector<uint8_t> encodeChange(const uint8_t* a, const uint8_t* b, size_t size) {
    // Example with 32 bytes differing at 10 and 21: first is 10 and reach 12, so the mask has two
    // bytes. Offset 10 sets bit 0 of mask[0]; offset 21 is 8 + 3 past first and sets bit 3 of
    // mask[1]. Two XOR values follow.
    const size_t first = firstDifference(a, b, size);
    if (first == size) return {};
    const size_t reach = endOfDifferences(a, b, first, size) - first;
    std::vector<uint8_t> mask((reach + 7) / 8), values;
    for (size_t k = 0; k < mask.size(); ++k) {
        const size_t at = first + 8 * k, n = std::min<size_t>(8, reach - 8 * k);
        if (n == kWord && wordsEqual(a, b, at)) continue;
        for (size_t j = 0; j < n; ++j) {
            if (a[at + j] == b[at + j]) continue;
            mask[k] = static_cast<uint8_t>(mask[k] | 1u << j);
            values.push_back(a[at + j] ^ b[at + j]);
        }
    }
    std::vector<uint8_t> out;
    putCount(out, first);
    putCount(out, reach);
    const std::vector<uint8_t> packedMask = packBytes(mask);
    putCount(out, packedMask.size());
    out.insert(out.end(), packedMask.begin(), packedMask.end());
    const std::vector<uint8_t> packedValues = packBytes(values);
    out.insert(out.end(), packedValues.begin(), packedValues.end());
    out.shrink_to_fit();
    return out;
}

void applyChange(uint8_t* bytes, size_t size, const std::vector<uint8_t>& change) {
    if (change.empty()) return;
    const std::span<const uint8_t> in(change);
    size_t at = 0, first = 0, reach = 0, maskBytes = 0;
    // first is checked against size before size - first is computed, so the subtraction cannot
    // wrap; the same holds for at and the mask's length. A malformed change returns here with the
    // bytes untouched.
    if (!takeCount(in, at, first) || !takeCount(in, at, reach) || first > size ||
        reach > size - first || !takeCount(in, at, maskBytes) || maskBytes > in.size() - at)
        return;
    const auto mask = unpackBytes(in.subspan(at, maskBytes), (reach + 7) / 8);
    const auto values = unpackBytes(in.subspan(at + maskBytes), reach);
    if (!mask || mask->size() != (reach + 7) / 8 || !values) return;
    size_t next = 0;
    for (size_t k = 0; k < mask->size(); ++k) {
        // Takes the set bits from lowest to highest, the order in which encodeChange pushed the
        // values. A second mask byte of 8 gives j = 3, so with first = 10 the byte at 21 is
        // changed.
        for (uint8_t bits = (*mask)[k]; bits != 0; bits &= static_cast<uint8_t>(bits - 1)) {
            const size_t j = static_cast<size_t>(__builtin_ctz(bits));
            if (next == values->size() || 8 * k + j >= reach) return;
            bytes[first + 8 * k + j] ^= (*values)[next++];
        }
    }
}

PointHistory::PointHistory(size_t capacity) : capacity_(capacity) {}

// The slot table is built at the first take and survives clear(), since every point's towardsNext
// and others are indexed by it. Plain and other records are numbered separately, each from zero.
void PointHistory::learnRecords() {
    if (!slots_.empty()) return;
    size_t plain = 0, others = 0;
    for (const core::StateRecord* r : core::stateRecords()) {
        if (r->scope != core::StateScope::Course) continue;
        const bool isPlain = r->plainSize != 0;
        slots_.push_back({r, isPlain, isPlain ? plain++ : others++});
        if (!isPlain) continue;
        Bytes b;
        b.size = r->plainSize;
        // Rounds up to whole alignment units: with 16-byte units, a 20-byte record gets two, while
        // b.size stays 20.
        b.words.reset(new std::max_align_t[(b.size + sizeof(std::max_align_t) - 1) /
                                           sizeof(std::max_align_t)]);
        whole_.push_back(std::move(b));
    }
}

void PointHistory::take(long id) {
    learnRecords();
    // Besides dropping later points, this brings whole_ to the last one left, which is what the
    // encoding below compares against.
    if (!points_.empty()) dropAfterCursor();
    Point point;
    point.id = id;
    point.towardsNext.resize(whole_.size());
    const Point* previous = points_.empty() ? nullptr : &points_.back();
    std::vector<std::vector<uint8_t>> changes(whole_.size());
    for (const Slot& s : slots_) {
        void* copy = s.record->copy();
        if (s.plain) {
            Bytes& whole = whole_[s.index];
            const auto* now = static_cast<const uint8_t*>(copy);
            // Has to come before the memcpy, while whole_ still holds the previous point's bytes.
            if (previous) changes[s.index] = encodeChange(whole.data(), now, whole.size);
            std::memcpy(whole.data(), now, whole.size);
            s.record->drop(copy);
            continue;
        }
        core::StateHasher h;
        s.record->hash(h, copy);
        Shared shared{nullptr, h.digest()};
        // On a match the fresh copy is dropped and the neighbour's pointer taken, so a run of
        // equal points holds one copy, released with the last point that refers to it.
        if (previous && previous->others[s.index].hash == shared.hash) {
            s.record->drop(copy);
            shared = previous->others[s.index];
        } else {
            shared.copy = std::shared_ptr<void>(copy, s.record->drop);
        }
        point.others.push_back(std::move(shared));
    }
    // The change is stored in the older point; the new one keeps empty entries, which applyChange
    // takes as no change.
    if (previous) points_.back().towardsNext = std::move(changes);
    points_.push_back(std::move(point));
    // Dropping the oldest shifts every index down by one, so both positions are computed after it.
    if (points_.size() > capacity_) points_.pop_front();
    wholeAt_ = cursor_ = points_.size() - 1;
}

void PointHistory::moveWholeTo(size_t index) {
    // XOR undoes itself, so one stored change serves both directions: going from 5 to 3 applies
    // the changes of points 4 and 3, going back applies those of 3 and 4.
    for (; wholeAt_ > index; --wholeAt_)
        for (size_t k = 0; k < whole_.size(); ++k)
            applyChange(whole_[k].data(), whole_[k].size, points_[wholeAt_ - 1].towardsNext[k]);
    for (; wholeAt_ < index; ++wholeAt_)
        for (size_t k = 0; k < whole_.size(); ++k)
            applyChange(whole_[k].data(), whole_[k].size, points_[wholeAt_].towardsNext[k]);
}

void PointHistory::restore(size_t index) {
    if (index >= points_.size()) return;
    moveWholeTo(index);
    const Point& point = points_[index];
    for (const Slot& s : slots_)
        s.record->restore(s.plain ? static_cast<const void*>(whole_[s.index].data())
                                  : point.others[s.index].copy.get());
    cursor_ = index;
}

void PointHistory::dropAfterCursor() {
    if (points_.empty()) return;
    // cursorToNewest() moves only the cursor, so whole_ may stand elsewhere, even on a point about
    // to go. It must move while the changes between still exist.
    moveWholeTo(cursor_);
    points_.erase(points_.begin() + static_cast<long>(cursor_) + 1, points_.end());
    // The last point has no next one; its entries are emptied but stay one per plain record.
    for (auto& change : points_.back().towardsNext) change = {};
}

void PointHistory::clear() {
    points_.clear();
    wholeAt_ = cursor_ = 0;
}

}  // namespace shell::comforts
