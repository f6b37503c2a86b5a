// Reads the part of the explorer's JSON result that the story's map marks: the scenes loaded
// on some path and the loads taken (docs/vmtool.md, "graph"); every other member is skipped.
#include <cstdint>

#include "graph_story.h"

namespace vmtool {

namespace {

// Parses JSON by recursive descent in a single pass over the text. JsonReader walks the top
// object, gives two of its members to names and loads, and lets skip run over the others. The
// methods share the position at_, and each leaves it just behind what it accepted. The first
// failure stores its message through refuse, and the false it returns is passed up unchanged to
// parseExplored, which then empties the result.
constexpr int kDeepest = 64;  // nesting the reader follows before it refuses the file

// Keeps only a view of the text, which must outlive the reader. One reader serves one read, as at_
// is never set back to the start.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    bool read(StoryExplored& out) {
        space();
        if (!take('{')) return refuse("the result is not a JSON object");
        space();
        // The empty object needs its own way out, because the loop demands a name after the brace
        // and after every comma; a trailing comma is refused for the same reason.
        if (take('}')) return end();
        do {
            space();
            std::string key;
            if (!string(key)) return false;
            space();
            if (!take(':')) return refuse("':' expected after a member's name");
            space();
            // The value readers expect at_ on the value's first character, hence the space()
            // before. A member that occurs twice adds to the same set both times.
            const bool ok = key == "scenes_loaded" ? names(out)
                            : key == "loads_taken" ? loads(out)
                                                   : skip(1);
            if (!ok) return false;
            space();
        } while (take(','));
        if (!take('}')) return refuse("',' or '}' expected");
        return end();
    }
    const std::string& problem() const { return problem_; }

private:
    std::string_view text_;
    size_t at_ = 0;
    std::string problem_;

    bool refuse(const std::string& what) {
        // Counts bytes, not characters, and from 1: a text that does not open with a brace is
        // refused at byte 1.
        problem_ = "byte " + std::to_string(at_ + 1) + ": " + what;
        return false;
    }
    bool end() {
        space();
        return at_ == text_.size() || refuse("text after the result's object");
    }
    void space() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    bool take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // On a bad digit at_ stays on it. For 00e9 unit goes 0, 0, 14, 233.
    bool hex4(uint32_t& unit) {
        unit = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            if (at_ >= text_.size()) return false;
            const char c = text_[at_];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return false;
            unit = unit * 16 + uint32_t(digit);
        }
        return true;
    }
    // Expects a code point, not half of a surrogate pair; escape sorts those out first. U+00E9
    // takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
    static void utf8(uint32_t cp, std::string& out) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    bool escape(std::string& out) {
        if (at_ >= text_.size()) return refuse("the text ends inside a string");
        const char c = text_[at_++];
        // The two strings run in parallel: n stands at index 5 of plain, and meant[5] is the line
        // feed. An entry added to one needs its partner at the same index in the other.
        const std::string_view plain = "\"\\/bfnrt", meant = "\"\\/\b\f\n\r\t";
        if (const size_t i = plain.find(c); i != std::string_view::npos) {
            out += meant[i];
            return true;
        }
        uint32_t unit = 0;
        if (c != 'u' || !hex4(unit)) return refuse("a malformed escape in a string");
        // A low half is valid only right after a high one, where the branch below reads it, so
        // meeting one here is an error.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return refuse("a lone low surrogate");
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return refuse("a high surrogate without its low one");
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8(unit, out);
        return true;
    }
    bool string(std::string& out) {
        if (!take('"')) return refuse("a string expected");
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return refuse("a control character in a string");
            if (c == '\\') {
                if (!escape(out)) return false;
            } else {
                out += c;
            }
        }
        return refuse("the text ends inside a string");
    }
    bool names(StoryExplored& out) {
        return array([&] {
            std::string name;
            if (!string(name)) return false;
            out.reached.insert(std::move(name));
            return true;
        });
    }
    bool loads(StoryExplored& out) {
        return array([&] {
            std::string from, to;
            if (!take('[')) return refuse("a load is [\"FROM\", \"TO\"]");
            space();
            if (!string(from)) return false;
            space();
            if (!take(',')) return refuse("a load is [\"FROM\", \"TO\"]");
            space();
            if (!string(to)) return false;
            space();
            if (!take(']')) return refuse("a load is [\"FROM\", \"TO\"]");
            // The order counts: the DOT writer looks a load up as the loading scene first, then
            // the scene loaded.
            out.taken.insert({std::move(from), std::move(to)});
            return true;
        });
    }
    template <typename Element>
    bool array(Element element) {
        // The element reader is called with at_ on the element's first character and must leave it
        // behind the last; the spaces around it are handled here.
        if (!take('[')) return refuse("an array expected");
        space();
        if (take(']')) return true;
        do {
            space();
            if (!element()) return false;
            space();
        } while (take(','));
        return take(']') || refuse("',' or ']' expected");
    }
    // Any value, read for its end only.
    bool skip(int depth) {
        // Bounds the recursion, which a long run of opening brackets could otherwise drive until
        // the stack ran out. A member's own value has depth 1, so depth 64 still passes and 65 is
        // refused.
        if (depth > kDeepest) return refuse("nested too deep");
        if (at_ >= text_.size()) return refuse("a value expected");
        std::string ignored;
        const char c = text_[at_];
        // Skipped strings are decoded like the others, so a malformed escape in a member nobody
        // reads still refuses the file.
        if (c == '"') return string(ignored);
        if (c == '[') return array([&] { return skip(depth + 1); });
        if (c == '{') {
            ++at_;
            space();
            if (take('}')) return true;
            do {
                space();
                if (!string(ignored)) return false;
                space();
                if (!take(':')) return refuse("':' expected after a member's name");
                space();
                if (!skip(depth + 1)) return false;
                space();
            } while (take(','));
            return take('}') || refuse("',' or '}' expected");
        }
        // Only the prefix is compared; letters that follow the word are left for the caller, which
        // finds neither a comma nor a closing bracket and refuses.
        for (std::string_view word : {"true", "false", "null"})
            if (text_.substr(at_, word.size()) == word) {
                at_ += word.size();
                return true;
            }
        const size_t start = at_;
        bool digits = false;
        // Takes the longest run of number characters and asks only for one digit among them, since
        // just the value's end matters here.
        while (at_ < text_.size() &&
               std::string_view("+-.eE0123456789").find(text_[at_]) != std::string_view::npos) {
            const char d = text_[at_++];
            digits = digits || (d >= '0' && d <= '9');
        }
        if (at_ == start || !digits) {
            // Set back so that the message names the byte where the value should begin.
            at_ = start;
            return refuse("a value expected");
        }
        return true;
    }
};

}  // namespace

bool parseExplored(std::string_view json, StoryExplored& out, std::string& problem) {
    out = StoryExplored{};
    JsonReader reader(json);
    if (reader.read(out)) return true;
    problem = reader.problem();
    // The sets fill while the text is read, so a failure halfway would otherwise leave part of a
    // result behind.
    out = StoryExplored{};
    return false;
}

}  // namespace vmtool
