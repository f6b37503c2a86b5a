// The byte form of state records for a file that outlives the process: a writer and a reader
// with the same calls, so that one template describes a record's layout for both ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

// value() and values() over a sink's bytes(): each value as its bytes, in the order given.
template <class Sink>
class ValueSink {
public:
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void value(const T& v) { static_cast<Sink*>(this)->bytes(&v, sizeof v); }
    // Each of the values in turn: the fields of a record that has padding between them.
    template <class... T>
    void values(const T&... v) {
        (value(v), ...);
    }
};

class StateWriter : public ValueSink<StateWriter> {
public:
    void bytes(const void* data, size_t size) {
        out_.append(static_cast<const char*>(data), size);
    }
    void text(std::string_view s) {
        value(uint64_t(s.size()));
        bytes(s.data(), s.size());
    }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void sequence(const std::vector<T>& all) {
        value(uint64_t(all.size()));
        bytes(all.data(), all.size() * sizeof(T));
    }
    template <class Texts>
    void texts(const Texts& all) {
        value(uint64_t(std::size(all)));
        for (const auto& s : all) text(s);
    }
    // Whether p points into the live storage of an entered record.
    static bool holds(const void* p);
    // A pointer into an entered record's live storage, written as the record's name and the
    // offset in it (null as an empty name); any other pointer refuses the write.
    void pointer(const void* p);
    // A function pointer, as its index in the set it is known to be one of.
    template <class F>
    void function(F f, std::span<const F> known) {
        for (size_t i = 0; i < known.size(); ++i)
            if (known[i] == f) return value(uint32_t(i));
        refuse("a function pointer outside its known set");
    }
    void refuse(std::string why) {
        if (refusal_.empty()) refusal_ = std::move(why);
    }
    const std::string& refusal() const { return refusal_; }
    std::string& data() { return out_; }

private:
    std::string out_;
    std::string refusal_;
};

class StateReader {
public:
    explicit StateReader(std::span<const uint8_t> data) : data_(data) {}
    void bytes(void* to, size_t size) {
        if (size == 0) return;  // an empty vector's data may be null
        if (!take(size)) {
            std::memset(to, 0, size);
            return;
        }
        std::memcpy(to, data_.data() + at_ - size, size);
    }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void value(T& v) { bytes(&v, sizeof v); }
    // A bool that a reader branches on is checked to be one.
    void value(bool& b) {
        uint8_t byte = 0;
        value(byte);
        if (byte > 1) refuse("a flag that is neither 0 nor 1");
        b = byte == 1;
    }
    template <class... T>
    void values(T&... v) {
        (value(v), ...);
    }
    void text(std::string& s) {
        const size_t n = count(1);
        const char* from = reinterpret_cast<const char*>(data_.data()) + at_;
        s.assign(from, take(n) ? n : 0);
    }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void sequence(std::vector<T>& all) {
        all.resize(count(sizeof(T)));
        bytes(all.data(), all.size() * sizeof(T));
    }
    // Into a fixed array of strings the count must match; into a vector it sets the size.
    template <class Texts>
    void texts(Texts& all) {
        const size_t n = count(sizeof(uint64_t));
        if constexpr (requires { all.resize(n); }) all.resize(n);
        else if (n != std::size(all)) return refuse("a text list of another length");
        for (auto& s : all) text(s);
    }
    // A count of elements of at least unit bytes each, refused when the rest cannot hold them.
    size_t count(size_t unit) {
        uint64_t n = 0;
        value(n);
        if (n > (data_.size() - at_) / (unit ? unit : 1)) {
            refuse("a count beyond the end of the data");
            return 0;
        }
        return size_t(n);
    }
    // Rebuilds a pointer written by StateWriter::pointer, into the record's live storage now.
    template <class T>
    void pointer(T*& p) {
        constexpr size_t kSize = [] {
            if constexpr (std::is_void_v<T>) return size_t(1);
            else return sizeof(T);
        }();
        p = static_cast<T*>(const_cast<void*>(livePointer(kSize)));
    }
    template <class F>
    void function(F& f, std::span<const F> known) {
        uint32_t i = 0;
        value(i);
        if (i >= known.size()) return refuse("a function index outside its known set");
        f = known[i];
    }
    void refuse(std::string why) {
        if (refusal_.empty()) refusal_ = std::move(why);
    }
    const std::string& refusal() const { return refusal_; }
    bool atEnd() const { return at_ == data_.size(); }

private:
    bool take(size_t size) {
        if (!refusal_.empty() || size > data_.size() - at_) {
            refuse("the data ends early");
            return false;
        }
        at_ += size;
        return true;
    }
    const void* livePointer(size_t size);
    std::span<const uint8_t> data_;
    size_t at_ = 0;
    std::string refusal_;
};

}  // namespace core
