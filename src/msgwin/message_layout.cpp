// Lays a message text out for the window: 32-column lines, one page per source line, the
// speaker's bracket indent, and a click wait with a clear at every page end.
#include <cstring>
#include <string_view>

#include "msgwin/message_window.h"
#include "platform/platform.h"

namespace msgwin {

namespace {

constexpr std::string_view kPageEnd = "@WaitPad()@CLS()";
constexpr int kSpeakerColumn = 8;
constexpr int kSpeakerIndent = 10;
constexpr int kSpeakerBytes = 10;  // the bracket must end within this many bytes of the page

// A line break followed by the blanks of the widest indent.
constexpr char kWrap[] = "\n\n            ";
static_assert(sizeof kWrap - 3 >= kSpeakerIndent && sizeof kWrap - 3 >= kSpeakerColumn);

bool isSpeakerBracket(int code) {
    return code == 0x8175 || code == 0x8177 || code == 0xA175 || code == 0xA179;
}

// The layout buffer, filled from its start. Room for a page end and the NUL is always held
// back, so a cut text still ends with its wait.
class LayoutWriter {
public:
    explicit LayoutWriter(TextBuffer& out) : out_(out) {}

    bool put(std::string_view bytes) {
        if (full_ || length_ + bytes.size() > kBodyRoom) {
            full_ = true;
            return false;
        }
        std::memcpy(out_.data() + length_, bytes.data(), bytes.size());
        length_ += bytes.size();
        return true;
    }
    bool blanks(int count) { return count <= 0 || put(std::string_view(kWrap + 2, count)); }
    bool full() const { return full_; }
    void finish(bool pageEnd) {
        if (pageEnd) {
            std::memcpy(out_.data() + length_, kPageEnd.data(), kPageEnd.size());
            length_ += kPageEnd.size();
        }
        out_[length_] = 0;
    }

private:
    static constexpr size_t kBodyRoom = kTextBufferSize - kPageEnd.size() - 1;
    TextBuffer& out_;
    size_t length_ = 0;
    bool full_ = false;
};

struct Layout {
    int column = 0;
    int indent = 0;
    int pageBytes = 0;
    bool pageStart = true;
    bool noFinalWait = false;
};

}  // namespace

void layOutText(const char* src, TextBuffer& out) {
    LayoutWriter w(out);
    Layout l;
    const size_t length = strnlen(src, kTextBufferSize);
    size_t i = 0;
    while (i < length && !w.full()) {
        const auto b = static_cast<uint8_t>(src[i]);
        if (b == '~') {
            l.noFinalWait = true;
            ++i;
            continue;
        }
        const bool doubledAt = b == '@' && i + 1 < length && src[i + 1] == '@';
        if (b == '@' && !doubledAt) {
            const void* close = std::memchr(src + i, ')', length - i);
            if (!close) {
                platform::trace("msgshow: a marker without \")\" is left out");
                break;
            }
            const size_t end = static_cast<const char*>(close) - src + 1;
            if (!w.put({src + i, end - i})) break;
            i = end;
            continue;
        }
        if (doubledAt) ++i;  // "@@" stands for one "@"
        l.pageBytes += 1;
        int code = b, width = 1;
        if (b >= 0x80) {
            if (i + 1 >= length) {
                platform::trace("msgshow: a lone lead byte at the end of the text is left out");
                break;
            }
            code = b * 256 + static_cast<uint8_t>(src[i + 1]);
            l.pageBytes += 1;
            width = 2;
        } else if (b == ' ') {
            w.put(" ");
            ++i;
            continue;
        }
        i += width;
        if (l.pageStart && code == '\n') continue;
        if (isSpeakerBracket(code) && l.pageBytes <= kSpeakerBytes) {
            if (l.column < kSpeakerColumn) {
                w.blanks(kSpeakerColumn - l.column);
                l.column = kSpeakerColumn;
            }
            l.indent = kSpeakerIndent;
        }
        l.pageStart = false;
        if (code == '\n') {
            if (!w.put(kPageEnd)) break;
            l = Layout{0, 0, 0, true, l.noFinalWait};
            continue;
        }
        if (l.column >= kWrapColumn) {
            if (!w.put(std::string_view(kWrap, 2 + l.indent))) break;
            l.column = l.indent;
        }
        if (w.put({src + i - width, static_cast<size_t>(width)})) l.column += width;
    }
    if (w.full())
        platform::trace("msgshow: the laid-out text is over %d bytes; the rest is left out",
                        kTextBufferSize);
    w.finish(!l.pageStart && !l.noFinalWait);
}

void msgshow(const char* text) {
    auto& m = messageWindow();
    if (!text) text = "";
    if (text != m.messageText.data()) {
        const size_t length = strnlen(text, kTextBufferSize - 1);
        std::memmove(m.messageText.data(), text, length);
        m.messageText[length] = 0;
    }
    msgclear();
    layOutText(m.messageText.data(), m.layout);
    msgstart(m.layout.data());
}

}  // namespace msgwin
