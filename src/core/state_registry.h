// The game's state registry: every subsystem's state record entered once, so that a test, a
// rollback or the explorer can reset, copy, restore and compare the whole game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/state_stream.h"

namespace core {

// What a snapshot takes of a record.
enum class StateScope {
    // The game's course depends on it: reset, copied, restored and hashed.
    Course,
    // It belongs to this run alone (caches, the player's settings and records, reports, the
    // run harness): reset with the game, never copied, so a restore leaves it as it is.
    Run,
};

// Where a record sits among the floors; records are reset, restored and hashed floor by floor,
// lowest first, so a record put back can rely on the records of the floors below it.
enum class StateFloor { Core, Resources, Sound, Graphics, Msgwin, Script, Save, Shell };

// A stable 64-bit hash over values fed in a fixed order: FNV-1a's step taken a word at a time,
// with a shift that carries the high bits down, since whole screens go through it.
class StateHasher : public ValueSink<StateHasher> {
public:
    void bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        uint64_t tail = size;
        for (size_t i = 0; i < size; ++i) tail = tail << 8 | p[i];
        mix(tail);
    }
    void text(std::string_view s) {
        value(s.size());
        bytes(s.data(), s.size());
    }
    template <class Texts>
    void texts(const Texts& all) {
        value(std::size(all));
        for (const auto& s : all) text(s);
    }
    uint64_t digest() const { return hash_; }

private:
    void mix(uint64_t word) {
        hash_ = (hash_ ^ word) * 0x100000001B3ull;
        hash_ ^= hash_ >> 29;
    }
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// How the registry handles one record. A record's copy is opaque to the registry.
struct StateRecord {
    std::string_view name;
    StateFloor floor;
    StateScope scope;
    void (*reset)();
    // Course records only.
    void* (*copy)();                    // the live record, copied to the heap
    void (*restore)(const void* copy);  // the copy back into the live record
    void (*drop)(void* copy);
    void (*hash)(StateHasher&, const void* copy);
    void (*hashLive)(StateHasher&);
    size_t (*bytes)(const void* copy);         // what the copy holds, for the snapshot's size
    size_t (*pictureBytes)(const void* copy);  // of those, the bytes that are pixels
    // sizeof the copy when it is plain bytes (trivially copyable, no stricter alignment than
    // max_align_t), so that a copy may be kept as bytes and written back from them; 0 if not.
    size_t plainSize;
    // The live record, for pointers written as offsets into it.
    const void* (*live)();
    size_t liveSize;
    size_t copySize;
    // The copy's persistent form, when the record gives its own writeState/readState; null
    // for the rest, which are written as their bytes only once audited to hold no pointer.
    void (*write)(StateWriter&, const void* copy);
    void* (*read)(StateReader&);  // a new copy
    bool ownForm;                 // write and read are the record's writeState/readState
};

// Enters a record; returns true, so that a record's file can enter it in a static initialiser.
bool enterState(const StateRecord& record);
// Every entered record, lowest floor first, then by name.
const std::vector<const StateRecord*>& stateRecords();

// A copy of every course record.
class GameSnapshot {
public:
    GameSnapshot() = default;
    GameSnapshot(GameSnapshot&&) noexcept = default;
    GameSnapshot& operator=(GameSnapshot&&) noexcept = default;
    ~GameSnapshot();
    // Bytes the copies hold, and those of them that are pictures (the screen and what windows
    // keep of it), which a snapshot cannot leave out.
    size_t bytes() const;
    size_t pictureBytes() const;

private:
    friend GameSnapshot snapshotGame();
    friend void restoreGame(const GameSnapshot&);
    friend uint64_t hashSnapshot(const GameSnapshot&);
    friend std::string writeSnapshot(const GameSnapshot&, std::string&);
    friend std::optional<GameSnapshot> readSnapshot(std::span<const uint8_t>, std::string&);
    struct Copy {
        const StateRecord* record;
        void* data;
    };
    struct Dropper {
        void operator()(std::vector<Copy>* copies) const;
    };
    std::unique_ptr<std::vector<Copy>, Dropper> copies_;
};

// Every record back to its state at process start.
void resetGame();
GameSnapshot snapshotGame();
void restoreGame(const GameSnapshot& snapshot);
uint64_t hashSnapshot(const GameSnapshot& snapshot);
// The hash a snapshot taken now would have, without taking one.
uint64_t hashGame();

// The snapshot as bytes that another process of the same build reads back: each course record
// by name and length. Empty, with why set, when a record has no persistent form or holds a
// pointer it cannot write.
std::string writeSnapshot(const GameSnapshot& snapshot, std::string& why);
// nullopt, with why set, unless data holds every course record of this build, each whole.
std::optional<GameSnapshot> readSnapshot(std::span<const uint8_t> data, std::string& why);
// A hash of the course records' names and copy sizes: another build's snapshot differs.
uint64_t stateLayoutFingerprint();

// What a copy of a record holds, and how much of it is pixels: a record that owns heap memory
// or pixels gives its own overloads beside its hashState().
template <class T>
size_t stateBytes(const T&) {
    return sizeof(T);
}
template <class T>
size_t statePictureBytes(const T&) {
    return 0;
}

namespace state_detail {

template <class T>
concept HasOwnHash = requires(StateHasher& h, const T& v) {
    hashState(h, v);
};

template <class T>
void hashRecord(StateHasher& h, const T& v) {
    if constexpr (HasOwnHash<T>) {
        hashState(h, v);
    } else {
        // Padding holds whatever the last assignment left there (a T{} on the stack, an element
        // set from a temporary): only a record whose every byte is a value is hashed as bytes.
        static_assert(std::has_unique_object_representations_v<T>,
                      "a record with padding or more than plain bytes needs a hashState() "
                      "that hashes its fields");
        h.bytes(&v, sizeof v);
    }
}

template <auto Accessor>
using RecordOf = std::remove_reference_t<decltype(Accessor())>;

template <class T>
constexpr size_t plainSizeOf() {
    return std::is_trivially_copyable_v<T> && alignof(T) <= alignof(std::max_align_t) ? sizeof(T)
                                                                                       : 0;
}

template <class T>
concept HasOwnPersist = requires(StateWriter& w, StateReader& r, const T& v, T& into) {
    writeState(w, v);
    readState(r, into);
};

template <class T>
void persistAs(StateRecord& r) {
    r.copySize = sizeof(T);
    if constexpr (HasOwnPersist<T>) {
        r.ownForm = true;
        r.write = [](StateWriter& w, const void* p) { writeState(w, *static_cast<const T*>(p)); };
        r.read = [](StateReader& in) -> void* {
            auto copy = std::make_unique<T>();
            readState(in, *copy);
            return copy.release();
        };
    } else if constexpr (plainSizeOf<T>() != 0) {
        r.write = [](StateWriter& w, const void* p) { w.bytes(p, sizeof(T)); };
        r.read = [](StateReader& in) -> void* {
            auto copy = std::make_unique<T>();
            in.bytes(copy.get(), sizeof(T));
            return copy.release();
        };
    }
}

template <auto Accessor>
StateRecord runRecordFor(std::string_view name, StateFloor floor, void (*reset)()) {
    StateRecord r{};
    r.name = name;
    r.floor = floor;
    r.scope = StateScope::Run;
    r.reset = reset ? reset : [] { Accessor() = RecordOf<Accessor>{}; };
    r.live = []() -> const void* { return &Accessor(); };
    r.liveSize = sizeof(RecordOf<Accessor>);
    return r;
}

template <auto Accessor>
StateRecord courseRecordFor(std::string_view name, StateFloor floor, void (*reset)()) {
    using T = RecordOf<Accessor>;
    StateRecord r = runRecordFor<Accessor>(name, floor, reset);
    r.scope = StateScope::Course;
    r.copy = []() -> void* { return new T(Accessor()); };
    r.restore = [](const void* p) { Accessor() = *static_cast<const T*>(p); };
    r.drop = [](void* p) { delete static_cast<T*>(p); };
    r.hash = [](StateHasher& h, const void* p) { hashRecord(h, *static_cast<const T*>(p)); };
    r.hashLive = [](StateHasher& h) { hashRecord(h, Accessor()); };
    r.bytes = [](const void* p) { return stateBytes(*static_cast<const T*>(p)); };
    r.pictureBytes = [](const void* p) { return statePictureBytes(*static_cast<const T*>(p)); };
    r.plainSize = plainSizeOf<T>();
    persistAs<T>(r);
    return r;
}

template <auto Accessor, class Part, Part (*Take)(const RecordOf<Accessor>&),
          void (*Put)(RecordOf<Accessor>&, const Part&)>
StateRecord partRecordFor(std::string_view name, StateFloor floor, void (*reset)()) {
    StateRecord r = runRecordFor<Accessor>(name, floor, reset);
    r.scope = StateScope::Course;
    r.copy = []() -> void* { return new Part(Take(Accessor())); };
    r.restore = [](const void* p) { Put(Accessor(), *static_cast<const Part*>(p)); };
    r.drop = [](void* p) { delete static_cast<Part*>(p); };
    r.hash = [](StateHasher& h, const void* p) { hashRecord(h, *static_cast<const Part*>(p)); };
    r.hashLive = [](StateHasher& h) { hashRecord(h, Take(Accessor())); };
    r.bytes = [](const void* p) { return stateBytes(*static_cast<const Part*>(p)); };
    r.pictureBytes = [](const void* p) { return statePictureBytes(*static_cast<const Part*>(p)); };
    r.plainSize = plainSizeOf<Part>();
    persistAs<Part>(r);
    return r;
}

}  // namespace state_detail

// Enters the record that Accessor returns as part of the game's course. reset null: the
// record becomes a new T{}.
template <auto Accessor>
bool enterCourseRecord(std::string_view name, StateFloor floor, void (*reset)() = nullptr) {
    return enterState(state_detail::courseRecordFor<Accessor>(name, floor, reset));
}

// Enters a record of which the game's course needs only a part: Take copies that part out of
// the live record, Put writes it back and leaves the rest as it is. What cannot be copied as
// bytes (an open tune, the window's picture) Put asks for again.
template <auto Accessor, class Part, Part (*Take)(const state_detail::RecordOf<Accessor>&),
          void (*Put)(state_detail::RecordOf<Accessor>&, const Part&)>
bool enterCoursePart(std::string_view name, StateFloor floor, void (*reset)() = nullptr) {
    return enterState(state_detail::partRecordFor<Accessor, Part, Take, Put>(name, floor, reset));
}

// Enters a record that belongs to the run alone: it is only reset.
template <auto Accessor>
bool enterRunRecord(std::string_view name, StateFloor floor, void (*reset)() = nullptr) {
    return enterState(state_detail::runRecordFor<Accessor>(name, floor, reset));
}

}  // namespace core
