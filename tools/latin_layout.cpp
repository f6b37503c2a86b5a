// Word layout of Latin text in the message window's terms: the window wraps a line only
// once 32 columns of characters are on it, and blanks take none, so a line is ended by
// filling it with blank ideographic spaces.
#include "latin_layout.h"

#include <vector>

#include "msgwin/message_window.h"
#include "resources/text_lines.h"

namespace vmtool {

namespace {

constexpr std::string_view kFill = "\xE3\x80\x80";  // U+3000: GBK A1 A1, two blank columns

// A stretch of the text as the window counts it.
struct Piece {
    std::string text;
    bool marker = false;
    int columns = 0;  // what the window's wrap counts
    int bytes = 0;    // what its two-byte steps count
};

bool escapeAt(std::string_view text, size_t i) {
    return text.substr(i, 2) == "\\x" && i + 4 <= text.size();
}

// Markers and words, blanks dropped.
std::vector<Piece> piecesOf(std::string_view text) {
    std::vector<Piece> pieces;
    Piece word;
    auto endWord = [&] {
        if (!word.text.empty()) pieces.push_back(std::move(word));
        word = Piece{};
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        int columns = 1, bytes = 1;
        if (c == ' ' || c == '\t') {
            endWord();
            ++i;
            continue;
        }
        if (c == '@' && text.substr(i, 2) != "@@") {
            endWord();
            const size_t close = std::min(text.find(')', i), text.size() - 1);
            pieces.push_back({std::string(text.substr(i, close - i + 1)), true, 0, 0});
            i = close + 1;
            continue;
        }
        if (c == '@') length = 2;
        else if (c == '~') columns = bytes = 0;
        else if (escapeAt(text, i)) length = 4;
        else if (c >= 0x80) {
            length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            columns = bytes = 2;
        }
        word.text.append(text.substr(i, length));
        word.columns += columns;
        word.bytes += bytes;
        i += length;
    }
    endWord();
    return pieces;
}

class Writer {
public:
    void word(const Piece& w) {
        const int gap = onLine_ ? 1 : 0;
        if (onLine_ && (shown_ + gap + w.columns > msgwin::kWrapColumn ||
                        column_ + w.columns > msgwin::kWrapColumn))
            newLine();
        if (onLine_) put(" ", 1);
        put(w.text, w.bytes);
        column_ += w.columns;
        shown_ += w.columns + (onLine_ ? 1 : 0);
        onLine_ = true;
    }
    // The window starts a new page after a marker, but its wrap goes on counting columns.
    void marker(const Piece& m) {
        even();
        out_ += m.text;
        bytes_ = 0;
        shown_ = 0;
        lines_ = 1;
        onLine_ = false;
    }
    void pageEnd() {
        even();
        out_ += '\n';
        column_ = shown_ = bytes_ = 0;
        lines_ = 1;
        onLine_ = false;
    }
    std::string text() {
        even();
        return out_;
    }

private:
    std::string out_;
    int column_ = 0, shown_ = 0, bytes_ = 0, lines_ = 1;
    bool onLine_ = false;

    void put(std::string_view text, int bytes) {
        out_ += text;
        bytes_ += bytes;
    }
    void even() {
        if (bytes_ % 2) put(" ", 1);
    }
    void newLine() {
        if (lines_ == msgwin::kWindowLines) return pageEnd();
        while (column_ < msgwin::kWrapColumn) {
            put(kFill, 2);
            column_ += 2;
        }
        column_ = shown_ = 0;
        ++lines_;
        onLine_ = false;
    }
};

}  // namespace

bool mostlySingleByte(std::string_view text) {
    size_t single = 0, all = 0;
    for (const Piece& p : piecesOf(text)) {
        if (p.marker) continue;
        for (unsigned char c : p.text) {
            if (c < 0x80) ++single;
            if (c < 0x80 || c >= 0xC0) ++all;
        }
    }
    return single * 2 > all;
}

std::string layOutLatin(std::string_view page) {
    Writer w;
    bool first = true;
    for (std::string_view part : resources::splitOn(page, '\n')) {
        if (!first) w.pageEnd();
        first = false;
        for (const Piece& p : piecesOf(part)) p.marker ? w.marker(p) : w.word(p);
    }
    return w.text();
}

}  // namespace vmtool
