// The rollback's points: copies of the game's course, each kept as its change against the
// next one, so that a thousand points share everything that stays the same between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/state_registry.h"

namespace shell::comforts {

class PointHistory {
public:
    explicit PointHistory(size_t capacity);

    // The game as it is now becomes the newest point, after every point behind the cursor is
    // dropped; the oldest goes once the capacity is reached. The cursor stands on the new one.
    void take(long id);
    // Puts point `index` into the game and moves the cursor there.
    void restore(size_t index);
    // Forgets the points after the cursor: the game goes another way from there.
    void dropAfterCursor();
    // The cursor back on the newest point, where the game as it runs goes on from.
    void cursorToNewest() { cursor_ = points_.empty() ? 0 : points_.size() - 1; }
    void clear();

    size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    size_t cursor() const { return cursor_; }
    long idAt(size_t index) const { return points_[index].id; }

private:
    // A plain record's bytes, aligned for the record they are written back into.
    struct Bytes {
        std::unique_ptr<std::max_align_t[]> words;
        size_t size = 0;
        uint8_t* data() { return reinterpret_cast<uint8_t*>(words.get()); }
        const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(words.get()); }
    };
    // A copy of a record that is not plain bytes, shared with the neighbours that equal it.
    struct Shared {
        std::shared_ptr<void> copy;
        uint64_t hash = 0;
    };
    struct Point {
        long id = 0;
        // Per plain record: this point's bytes XOR the next point's, encoded (empty: equal).
        std::vector<std::vector<uint8_t>> towardsNext;
        std::vector<Shared> others;
    };
    struct Slot {
        const core::StateRecord* record;
        bool plain;
        size_t index;  // into whole_ (plain) or Point::others
    };

    void learnRecords();
    // Moves the whole copy to point `index` through the changes between.
    void moveWholeTo(size_t index);

    size_t capacity_;
    std::vector<Slot> slots_;
    std::deque<Point> points_;
    std::vector<Bytes> whole_;  // the plain records' bytes at point wholeAt_
    size_t wholeAt_ = 0;
    size_t cursor_ = 0;
};

// The change between two byte runs of one size, as runs of equal bytes and of their XOR;
// empty when they are equal.
std::vector<uint8_t> encodeChange(const uint8_t* a, const uint8_t* b, size_t size);
// XORs an encoded change into bytes: from either side of the change to the other.
void applyChange(uint8_t* bytes, size_t size, const std::vector<uint8_t>& change);

}  // namespace shell::comforts
