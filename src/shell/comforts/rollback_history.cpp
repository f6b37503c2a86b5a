// The rollback's points as changes against their neighbours: one whole copy of the plain
// records travels along the points, XORed with each change it passes, and the records that
// are not plain bytes are shared between neighbours whose copies hash alike.
#include "shell/comforts/rollback_history.h"

#include <algorithm>
#include <cstring>

namespace shell::comforts {
namespace {

constexpr size_t kWord = sizeof(uint64_t);

void putCount(std::vector<uint8_t>& out, size_t n) {
    for (; n >= 0x80; n >>= 7) out.push_back(static_cast<uint8_t>(n | 0x80));
    out.push_back(static_cast<uint8_t>(n));
}

// False when the change ends inside a count.
bool takeCount(const std::vector<uint8_t>& in, size_t& at, size_t& n) {
    n = 0;
    for (int shift = 0; at < in.size() && shift < 64; shift += 7) {
        const uint8_t b = in[at++];
        n |= size_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

bool wordsEqual(const uint8_t* a, const uint8_t* b, size_t at) {
    uint64_t x, y;
    std::memcpy(&x, a + at, kWord);
    std::memcpy(&y, b + at, kWord);
    return x == y;
}

// The first offset from `at` where a and b differ (size when none), a word at a time.
size_t nextDifference(const uint8_t* a, const uint8_t* b, size_t at, size_t size) {
    while (at + kWord <= size && wordsEqual(a, b, at)) at += kWord;
    while (at < size && a[at] == b[at]) ++at;
    return at;
}

// The first offset from `at` where a run of two equal words begins (size when none): a
// shorter run of equal bytes costs more as a count than as XORed bytes.
size_t nextSameRun(const uint8_t* a, const uint8_t* b, size_t at, size_t size) {
    while (at + 2 * kWord <= size) {
        if (wordsEqual(a, b, at) && wordsEqual(a, b, at + kWord)) return at;
        ++at;
    }
    return size;
}

}  // namespace

std::vector<uint8_t> encodeChange(const uint8_t* a, const uint8_t* b, size_t size) {
    std::vector<uint8_t> out;
    size_t at = 0;
    while (true) {
        const size_t differs = nextDifference(a, b, at, size);
        if (differs == size) break;
        const size_t same = nextSameRun(a, b, differs, size);
        putCount(out, differs - at);
        putCount(out, same - differs);
        for (size_t i = differs; i < same; ++i) out.push_back(a[i] ^ b[i]);
        at = same;
    }
    out.shrink_to_fit();
    return out;
}

void applyChange(uint8_t* bytes, size_t size, const std::vector<uint8_t>& change) {
    size_t in = 0, at = 0;
    while (in < change.size()) {
        size_t same = 0, changed = 0;
        if (!takeCount(change, in, same) || !takeCount(change, in, changed)) return;
        if (same > size - at || changed > size - (at + same) || changed > change.size() - in)
            return;
        at += same;
        for (size_t i = 0; i < changed; ++i) bytes[at + i] ^= change[in + i];
        at += changed;
        in += changed;
    }
}

PointHistory::PointHistory(size_t capacity) : capacity_(capacity) {}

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
        b.words.reset(new std::max_align_t[(b.size + sizeof(std::max_align_t) - 1) /
                                           sizeof(std::max_align_t)]);
        whole_.push_back(std::move(b));
    }
}

void PointHistory::take(long id) {
    learnRecords();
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
            if (previous) changes[s.index] = encodeChange(whole.data(), now, whole.size);
            std::memcpy(whole.data(), now, whole.size);
            s.record->drop(copy);
            continue;
        }
        core::StateHasher h;
        s.record->hash(h, copy);
        Shared shared{nullptr, h.digest(), s.record->bytes(copy)};
        if (previous && previous->others[s.index].hash == shared.hash) {
            s.record->drop(copy);
            shared = previous->others[s.index];
        } else {
            shared.copy = std::shared_ptr<void>(copy, s.record->drop);
        }
        point.others.push_back(std::move(shared));
    }
    if (previous) points_.back().towardsNext = std::move(changes);
    points_.push_back(std::move(point));
    if (points_.size() > capacity_) points_.pop_front();
    wholeAt_ = cursor_ = points_.size() - 1;
}

void PointHistory::moveWholeTo(size_t index) {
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
    moveWholeTo(cursor_);
    points_.erase(points_.begin() + static_cast<long>(cursor_) + 1, points_.end());
    for (auto& change : points_.back().towardsNext) change = {};
}

void PointHistory::clear() {
    points_.clear();
    wholeAt_ = cursor_ = 0;
}

size_t PointHistory::storedBytes() const {
    size_t total = 0;
    for (const Bytes& b : whole_) total += b.size;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Point& p = points_[i];
        total += sizeof p;
        for (const auto& change : p.towardsNext) total += sizeof change + change.capacity();
        for (size_t k = 0; k < p.others.size(); ++k) {
            const bool sharedWithPrevious =
                i > 0 && points_[i - 1].others[k].copy == p.others[k].copy;
            total += sizeof p.others[k] + (sharedWithPrevious ? 0 : p.others[k].bytes);
        }
    }
    return total;
}

}  // namespace shell::comforts
