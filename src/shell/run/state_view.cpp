// Composes the authors' state view over the picture at paint time.
#include "shell/run/state_view.h"

#include <algorithm>
#include <cstdio>

#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "platform/host/gbk_text.h"
#include "script/interpreter.h"
#include "script/places.h"
#include "shell/run/state_watch.h"

namespace shell {

namespace {

constexpr int kVkS = 'S';
constexpr int kLineHeight = 32;   // the game font's cell
constexpr int kColumns = 40;      // 16-pixel half-width columns across the picture
constexpr int kMaxLines = 12;     // leaves the lower part of the picture in sight
constexpr int kMargin = 4;
constexpr uint16_t kTextColour = 0x7FFF;
constexpr uint16_t kErrorColour = 0x7E73;  // a light red, apart from the state's white

// Wiring, not state: the game's own handlers, which the view stands before.
platform::WindowHandlers& viewedHandlers() {
    static platform::WindowHandlers handlers;
    return handlers;
}

// Items joined with a space into lines of at most kColumns columns (a GBK byte is a column).
void wrapInto(const std::vector<std::string>& items, std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& item : items) {
        if (!line.empty() && line.size() + 1 + item.size() > size_t(kColumns)) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    if (!line.empty()) lines.push_back(line);
}

// A GBK text cut into lines of kColumns columns, never between a character's two bytes.
void cutInto(const std::string& gbk, std::vector<std::string>& lines) {
    for (size_t from = 0; from < gbk.size();) {
        size_t end = from;
        while (end < gbk.size() && end - from < size_t(kColumns)) {
            const bool pair = platform::isGbkLeadByte(gbk[end]) && end + 1 < gbk.size();
            if (pair && end + 2 - from > size_t(kColumns)) break;
            end += pair ? 2 : 1;
        }
        lines.push_back(gbk.substr(from, end - from));
        from = end;
    }
}

// "20:05": the clock as the date plate shows it.
std::string clockText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

std::vector<std::string> stateLines() {
    using namespace core;
    const int place = getWork(kWorkPlace);
    std::vector<std::string> lines;
    lines.push_back("day " + std::to_string(getWork(kWorkDay)) + " " +
                    clockText(getWork(kWorkHour), getWork(kWorkMinute)) + " place " +
                    std::to_string(place) + " " + std::string(script::placeLongName(place)));
    const std::string scene = stateWatch().scene.empty() ? "-" : stateWatch().scene;
    lines.push_back("scene " + scene + (script::interpreter().running ? "" : " (ended)") +
                    " guide " + std::to_string(getWork(kWorkGuide)));
    std::vector<std::string> levels = {"levels"};
    for (int letter = 0; letter < kCharacterCount; ++letter)
        levels.push_back(std::string(1, char('A' + letter)) +
                         std::to_string(scenario().work[letter + 1]));
    wrapInto(levels, lines);
    std::vector<std::string> changes = {"changed:"};
    for (const StateChange& c : changesSinceSceneStart())
        changes.push_back((c.flag ? "F" : "W") + std::to_string(c.number) + " " +
                          std::to_string(c.before) + "->" + std::to_string(c.after));
    if (changes.size() == 1) changes.push_back("nothing");
    wrapInto(changes, lines);
    return lines;
}

void idle() {
    if (viewedHandlers().idle) viewedHandlers().idle();
    auto& v = stateView();
    std::vector<ViewLine> now = stateViewLines();
    if (now == v.drawn) return;
    const size_t rows = std::max(now.size(), v.drawn.size());
    platform::invalidateRect(0, 0, platform::kScreenWidth,
                             std::min<int>(platform::kScreenHeight, rows * kLineHeight + 2 * kMargin));
    v.drawn = std::move(now);
}

void paint() { paintUnderLines(stateView().drawn, viewedHandlers().paint); }

void keyDown(int vk) {
    if (vk == kVkS) {
        stateView().shown = !stateView().shown;
        return;
    }
    if (viewedHandlers().keyDown) viewedHandlers().keyDown(vk);
}

void keyUp(int vk) {
    if (vk != kVkS && viewedHandlers().keyUp) viewedHandlers().keyUp(vk);
}

}  // namespace

StateView& stateView() {
    static StateView instance;
    return instance;
}

void resetStateView() { stateView() = StateView{}; }

void enableStateView(bool shown) {
    stateView().available = true;
    stateView().shown = shown;
}

void showBuildError(const std::string& utf8) {
    stateView().buildErrorGbk = utf8.empty() ? "" : platform::utf8ToGbk(utf8).value_or(utf8);
}

std::vector<ViewLine> stateViewLines() {
    const auto& v = stateView();
    std::vector<ViewLine> lines;
    std::vector<std::string> texts;
    if (v.shown) texts = stateLines();
    for (std::string& text : texts) lines.push_back({std::move(text), false});
    texts.clear();
    if (!v.buildErrorGbk.empty()) cutInto(v.buildErrorGbk, texts);
    for (std::string& text : texts) lines.push_back({std::move(text), true});
    if (lines.size() > size_t(kMaxLines)) lines.resize(kMaxLines);
    return lines;
}

platform::WindowHandlers withStateView(const platform::WindowHandlers& handlers) {
    viewedHandlers() = handlers;
    platform::WindowHandlers h = handlers;
    h.idle = idle;
    h.paint = paint;
    h.keyDown = keyDown;
    h.keyUp = keyUp;
    return h;
}

void paintUnderLines(const std::vector<ViewLine>& lines, void (*paint)()) {
    if (lines.empty()) {
        if (paint) paint();
        return;
    }
    const int height = std::min<int>(platform::kScreenHeight,
                                     int(lines.size()) * kLineHeight + 2 * kMargin);
    // The window's top rows are the bitmap's last ones (rows run bottom-up).
    uint16_t* bits = platform::screenBits();
    uint16_t* top = bits + (platform::kScreenHeight - height) * platform::kScreenWidth;
    const size_t pixels = size_t(height) * platform::kScreenWidth;
    const std::vector<uint16_t> kept(top, top + pixels);
    // Half of each channel: the picture stays in sight behind the lines.
    for (size_t i = 0; i < pixels; ++i) top[i] = (top[i] >> 1) & 0x3DEF;
    for (size_t i = 0; i < lines.size(); ++i)
        platform::textOut(kMargin, kMargin + int(i) * kLineHeight, lines[i].text,
                          lines[i].error ? kErrorColour : kTextColour);
    if (paint) paint();
    std::copy(kept.begin(), kept.end(), top);
}

namespace {
[[maybe_unused]] const bool entered = core::enterRunRecord<&stateView>(
    "shell.state_view", core::StateFloor::Shell, resetStateView);
}  // namespace

}  // namespace shell
