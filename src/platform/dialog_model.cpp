// Layout and key and mouse handling of our own modal boxes.
#include "platform/dialog_model.h"

#include <algorithm>

#include "platform/platform.h"

namespace platform::dialog {
namespace {

// Unscaled pixels, the proportions of a Windows message box.
constexpr int kPadding = 12;
// The Extra sizes are added to the font's line height or label width. Only they are multiplied by
// the scale, since the font's measures are already window pixels.
constexpr int kCaptionExtra = 6;
constexpr int kButtonMinWidth = 75;
constexpr int kButtonExtraWidth = 24;
constexpr int kButtonExtraHeight = 10;
constexpr int kButtonGap = 8;
constexpr int kEdge = 3;

// The length comes from the lead byte alone, and the continuation bytes are not checked. The
// result is capped at what is left of the string and is at least 1 while at lies inside it, so
// wrapLine always advances.
size_t utf8Length(std::string_view s, size_t at) {
    const auto lead = static_cast<unsigned char>(s[at]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return std::min(n, s.size() - at);
}

// Greedy wrap at character boundaries: the game's texts are Chinese, without spaces.
void wrapLine(std::string_view line, int maxWidth, const Measure& width,
              std::vector<std::string>& out) {
    std::string current;
    for (size_t at = 0; at < line.size();) {
        const size_t n = utf8Length(line, at);
        std::string next = current + std::string(line.substr(at, n));
        // A character wider than the box still gets a line of its own; without the empty test, a
        // blank line would be put out before it.
        if (!current.empty() && width(next) > maxWidth) {
            out.push_back(current);
            next = std::string(line.substr(at, n));
        }
        current = std::move(next);
        at += n;
    }
    // An empty line is kept as an empty string, so blank lines in the text keep their height.
    out.push_back(current);
}

int buttonAt(const Box& box, int x, int y) {
    for (int i = 0; i < static_cast<int>(box.buttonRects.size()); ++i)
        if (box.buttonRects[i].contains(x, y)) return i;
    return -1;
}

}  // namespace

Button okButton() { return {"确定(O)", 'O'}; }

Box layout(std::string_view caption, std::string_view text, std::vector<Button> buttons, int cancel,
           const Measure& width, int lineHeight, WindowRect area, int scale) {
    Box box;
    box.caption = std::string(caption);
    box.buttons = std::move(buttons);
    // The inner max keeps the upper bound from being -1 when there are no buttons, as clamp needs
    // an ordered range.
    box.cancel = std::clamp(cancel, 0, std::max(0, static_cast<int>(box.buttons.size()) - 1));
    box.scale = scale;
    const int pad = kPadding * scale;
    const int gap = kButtonGap * scale;
    const int edge = kEdge * scale;
    // A very small area would make this width negative, so it never falls below one line height.
    const int maxText = std::max(lineHeight, area.w - 2 * (pad + edge));

    // The test is <= so that text after a final line break counts as a line: "a\n" gives "a" and
    // an empty line, and an empty text gives one empty line.
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        wrapLine(text.substr(start, end - start), maxText, width, box.lines);
        start = end + 1;
    }
    int textWidth = 0;
    for (const auto& line : box.lines) textWidth = std::max(textWidth, width(line));

    const int buttonH = lineHeight + kButtonExtraHeight * scale;
    std::vector<int> buttonW;
    int rowWidth = 0;
    for (const auto& b : box.buttons) {
        buttonW.push_back(std::max(kButtonMinWidth * scale, width(b.label) + kButtonExtraWidth * scale));
        // The gap is counted for each button after the first: two of width 75 at scale 1 take 75 +
        // 8 + 75 = 158.
        rowWidth += buttonW.back() + (buttonW.size() > 1 ? gap : 0);
    }
    const int captionH = lineHeight + kCaptionExtra * scale;
    const int inner = std::max({textWidth, rowWidth, width(box.caption) + pad});
    const int w = std::min(area.w, inner + 2 * (pad + edge));
    // One line of height 16 at scale 1 gives 3 + 22 + 12 + 16 + 12 + 26 + 12 + 3 = 106.
    const int h = edge + captionH + pad + static_cast<int>(box.lines.size()) * lineHeight + pad +
                  buttonH + pad + edge;
    // A box taller than the area starts at its top edge, which keeps the caption in view; the
    // width is already limited to the area.
    box.frame = {area.x + (area.w - w) / 2, area.y + std::max(0, (area.h - h) / 2), w, h};
    box.captionBar = {box.frame.x + edge, box.frame.y + edge, w - 2 * edge, captionH};
    int y = box.captionBar.y + captionH + pad;
    for (const auto& line : box.lines) {
        box.lineRects.push_back({box.frame.x + edge + pad, y, width(line), lineHeight});
        y += lineHeight;
    }
    y += pad;
    int x = box.frame.x + (w - rowWidth) / 2;
    for (int bw : buttonW) {
        box.buttonRects.push_back({x, y, bw, buttonH});
        x += bw + gap;
    }
    return box;
}

bool keyDown(Box& box, int vk) {
    const int count = static_cast<int>(box.buttons.size());
    // Once answered, a box ignores further keys. The count test also protects the remainders below
    // from dividing by zero.
    if (box.answer >= 0 || count == 0) return false;
    switch (vk) {
        case kVkReturn:
        case ' ':
            box.answer = box.focus;
            return true;
        case kVkEscape:
            box.answer = box.cancel;
            return true;
        case kVkLeft:
        case kVkUp:
            box.focus = (box.focus + count - 1) % count;
            // Adding count - 1 steps back without going negative: from button 0 of 3 the focus
            // moves to 2.
            return true;
        case kVkRight:
        case kVkDown:
        case '\t':
            box.focus = (box.focus + 1) % count;
            return true;
        default:
            break;
    }
    // The virtual-key code of a letter is its upper-case ASCII code, so the two compare directly.
    // The zero test keeps buttons without an access key from matching.
    for (int i = 0; i < count; ++i)
        if (box.buttons[i].accessKey != 0 && box.buttons[i].accessKey == vk) {
            box.focus = box.answer = i;
            return true;
        }
    return false;
}

bool mouseDown(Box& box, int x, int y) {
    const int at = buttonAt(box, x, y);
    if (box.answer >= 0 || at < 0) return false;
    box.focus = box.held = at;
    return true;
}

bool mouseUp(Box& box, int x, int y) {
    // A release with no press held is ignored, such as that of a click begun before the box
    // opened.
    if (box.answer >= 0 || box.held < 0) return false;
    // Releasing elsewhere drops the press without an answer, but still reports a change because
    // held is cleared.
    if (buttonAt(box, x, y) == box.held) box.answer = box.held;
    box.held = -1;
    return true;
}

}  // namespace platform::dialog
