// The backlog: the last pages the message window showed, as laid out, with the voice each
// one began with; shown full-screen in the game's frame and font over the dimmed picture.
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/state_registry.h"
#include "graphics/frames.h"
#include "graphics/pixel555.h"
#include "msgwin/message_window.h"
#include "shell/comforts/parts.h"
#include "shell/comforts/rollback.h"
#include "shell/screens/gbk_items.h"
#include "sound/sound.h"

namespace shell::comforts {
namespace {

constexpr size_t kKeptPages = 200;
constexpr int kLineHeight = 32;  // the message window's line pitch
constexpr int kPageGap = 16;
constexpr int kTextX = 42;  // where the message window's lines begin
constexpr int kTop = 32, kBottom = 452;
constexpr int kVoiceMarkX = 580;
constexpr int kPagesPerScreen = 3;
// The game's message frame stretched over the screen (bitmap coordinates, as mesframe takes).
constexpr int kFrameX = 72, kFrameY = 56, kFrameW = 504, kFrameH = 217;
constexpr uint16_t kBlack = 0x0000, kWhite = 0x7FFF, kVoiceColour = 0x7E8F;

struct Page {
    std::vector<std::string> lines;  // GBK, as laid out (the speaker's indent kept)
    int voiceGroup = -1, voiceNumber = 0;
    long point = 0;  // the frame counter as it was drawn: the rollback point of its start
};

struct Shown {
    int top = 0, bottom = 0;  // window rows of a drawn page
    size_t page = 0;
};

struct BacklogState {
    // Shared, not copied, by the copies rollback keeps at every page: each differs from the
    // one before by a page or two.
    std::deque<std::shared_ptr<const Page>> pages;
    int pendingGroup = -1, pendingNumber = 0;  // a voice played before its page was drawn
    size_t scroll = 0;                         // pages between the newest and the lowest shown
    std::vector<Shown> shown;
};

BacklogState& backlog() {
    static BacklogState instance;
    return instance;
}

void shadowedText(int x, int y, const std::string& gbkText, uint16_t colour) {
    platform::textOut(x + 2, y + 2, gbkText, kBlack);
    platform::textOut(x, y, gbkText, colour);
}

// The picture as it was, without the window whose pages the backlog repeats, darkened.
void dimPicture() {
    const uint16_t* under = pictureUnderView();
    uint16_t* bits = platform::screenBits();
    std::copy(under, under + platform::kScreenPixels, bits);
    takeWindowsOff();
    for (int i = 0; i < platform::kScreenPixels; ++i)
        bits[i] = graphics::Pixel555::quarter(bits[i]);
}

void draw() {
    auto& b = backlog();
    dimPicture();
    graphics::mesframe(kFrameX, kFrameY, kFrameW, kFrameH);
    b.shown.clear();
    static const std::string voiceMark = gbk("◎");
    int bottom = kBottom;
    for (size_t i = b.scroll; i < b.pages.size(); ++i) {
        const size_t index = b.pages.size() - 1 - i;
        const Page& page = *b.pages[index];
        const int height = static_cast<int>(page.lines.size()) * kLineHeight;
        if (bottom - height < kTop) break;
        const int top = bottom - height;
        for (size_t k = 0; k < page.lines.size(); ++k)
            shadowedText(kTextX, top + static_cast<int>(k) * kLineHeight, page.lines[k], kWhite);
        if (page.voiceGroup >= 0) shadowedText(kVoiceMarkX, top, voiceMark, kVoiceColour);
        b.shown.push_back({top, bottom, index});
        bottom = top - kPageGap;
    }
    platform::invalidate();
}

}  // namespace

void notePageDrawn(int first, int, int total) {
    if (first != 0) return;
    const auto& m = msgwin::messageWindow();
    Page page;
    for (int k = 0; k < std::min(total, msgwin::kPageLines); ++k)
        page.lines.emplace_back(m.lines[k].data(), strnlen(m.lines[k].data(), msgwin::kLineBytes));
    while (!page.lines.empty() && page.lines.back().find_first_not_of(' ') == std::string::npos)
        page.lines.pop_back();
    if (page.lines.empty()) return;
    auto& b = backlog();
    page.voiceGroup = b.pendingGroup;
    page.voiceNumber = b.pendingNumber;
    page.point = core::gameGlobals().frameCounter;
    b.pendingGroup = -1;
    b.pages.push_back(std::make_shared<const Page>(std::move(page)));
    if (b.pages.size() > kKeptPages) b.pages.pop_front();
}

void noteVoicePlayed(int group, int number) {
    backlog().pendingGroup = group;
    backlog().pendingNumber = number;
}

void openBacklog() {
    auto& b = backlog();
    if (b.pages.empty()) return;
    b.scroll = 0;
    beginView(View::Backlog);
    draw();
}

void backlogScroll(int towardsOlder) {
    auto& b = backlog();
    const long wanted = static_cast<long>(b.scroll) + towardsOlder;
    if (wanted < 0) {
        endView();
        return;
    }
    b.scroll = std::min(static_cast<size_t>(wanted), b.pages.size() - 1);
    draw();
}

void backlogKey(int vk) {
    switch (vk) {
        case platform::kVkUp:
            return backlogScroll(1);
        case platform::kVkDown:
            return backlogScroll(-1);
        case platform::kVkPrior:
            return backlogScroll(kPagesPerScreen);
        case platform::kVkNext:
            return backlogScroll(-kPagesPerScreen);
        case platform::kVkEscape:
            return endView();
        default:
            return;
    }
}

void backlogClick(int x, int y) {
    for (const Shown& s : backlog().shown) {
        if (y < s.top || y >= s.bottom) continue;
        const std::shared_ptr<const Page> page = backlog().pages[s.page];
        const bool onVoiceMark = x >= kVoiceMarkX && y < s.top + kLineHeight;
        if (comfortsState().on.rollback && !onVoiceMark) {
            endView();
            stepBackToPoint(page->point);
        } else if (page->voiceGroup >= 0) {
            sound::SndPlayXa(page->voiceGroup, page->voiceNumber);
        }
        return;
    }
}

void clearBacklog() {
    auto& b = backlog();
    b.pages.clear();
    b.pendingGroup = -1;
}

void resetBacklog() { backlog() = BacklogState{}; }

namespace {

void hashState(core::StateHasher& h, const BacklogState& b) {
    h.value(b.pages.size());
    for (const auto& page : b.pages) {
        h.texts(page->lines);
        h.value(page->voiceGroup);
        h.value(page->voiceNumber);
        h.value(page->point);
    }
    h.value(b.pendingGroup);
    h.value(b.pendingNumber);
    h.value(b.scroll);
    h.value(b.shown.size());
    for (const Shown& s : b.shown) h.value(s);
}

void writeState(core::StateWriter& w, const BacklogState& b) {
    w.value(uint64_t(b.pages.size()));
    for (const auto& page : b.pages) {
        w.texts(page->lines);
        w.values(page->voiceGroup, page->voiceNumber, page->point);
    }
    w.values(b.pendingGroup, b.pendingNumber, b.scroll);
    w.sequence(b.shown);
}

void readState(core::StateReader& r, BacklogState& b) {
    b.pages.resize(r.count(sizeof(uint64_t)));
    for (auto& kept : b.pages) {
        auto page = std::make_shared<Page>();
        r.texts(page->lines);
        r.values(page->voiceGroup, page->voiceNumber, page->point);
        kept = std::move(page);
    }
    r.values(b.pendingGroup, b.pendingNumber, b.scroll);
    r.sequence(b.shown);
}

size_t stateBytes(const BacklogState& b) {
    size_t bytes = sizeof b + b.shown.size() * sizeof(Shown);
    for (const auto& page : b.pages) {
        bytes += sizeof page + sizeof *page;
        for (const auto& line : page->lines) bytes += sizeof line + line.size();
    }
    return bytes;
}

}  // namespace

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&backlog>("shell.backlog", core::StateFloor::Shell, resetBacklog);
}  // namespace

}  // namespace shell::comforts
