// The menu bar drawn at the top of the main window: grey bar, raised popups, check marks
// and underlined access keys, labels rendered with SDL_ttf.
#include "platform/sdl/menu_bar.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "platform/backend.h"
#include "platform/sdl/ui_colours.h"

namespace platform::menu_bar {
namespace {

using namespace ui_colours;

struct MenuBarState {
    menu::MenuBar bar;
    TTF_Font* font = nullptr;
    bool ttfStarted = false;
    // The renderer that made the cached textures; a texture can be drawn only by its own renderer.
    SDL_Renderer* cacheOwner = nullptr;
    // Rendered labels by text and colour: the labels never change, only their colour.
    std::map<std::pair<std::string, bool>, SDL_Texture*> labels;
};

MenuBarState& state() {
    static MenuBarState instance;
    return instance;
}

// Must run while the renderer that made the textures still exists, because SDL frees a renderer's
// textures along with it.
void dropLabelCache() {
    for (auto& [key, texture] : state().labels) SDL_DestroyTexture(texture);
    state().labels.clear();
}

// Measures with the open label font. Empty text gives 0, which is what drawLabel needs when the
// access key is the label's first character; a failed measurement gives 0 too.
int textWidth(const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(state().font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

void setColour(SDL_Renderer* r, SDL_Color c) { SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a); }

void fill(SDL_Renderer* r, WindowRect rect, SDL_Color c) {
    setColour(r, c);
    const SDL_Rect sdl{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(r, &sdl);
}

// A one-pixel frame (times the scale) with its top-left and bottom-right in two colours.
void edge(SDL_Renderer* r, WindowRect rect, SDL_Color topLeft, SDL_Color bottomRight, int width) {
    fill(r, {rect.x, rect.y, rect.w, width}, topLeft);
    fill(r, {rect.x, rect.y, width, rect.h}, topLeft);
    // Drawn after the light sides, so the top-right and bottom-left corners take the second
    // colour.
    fill(r, {rect.x, rect.y + rect.h - width, rect.w, width}, bottomRight);
    fill(r, {rect.x + rect.w - width, rect.y, width, rect.h}, bottomRight);
}

// Draws a label with its left edge at x, centred vertically in the row, and underlines
// its access key.
void drawLabel(SDL_Renderer* r, const menu::Label& label, int x, WindowRect row, bool hot) {
    auto& s = state();
    if (s.cacheOwner != r) {
        dropLabelCache();
        s.cacheOwner = r;
    }
    // A reference into the map: a new entry starts as null and the assignment below fills it in
    // place. If rendering fails it stays null, and the next draw tries again.
    SDL_Texture*& texture = s.labels[{label.text, hot}];
    if (!texture) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(s.font, label.text.c_str(), hot ? kHotText : kText);
        if (!surface) return;
        texture = SDL_CreateTextureFromSurface(r, surface);
        SDL_FreeSurface(surface);
        if (!texture) return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int y = row.y + (row.h - h) / 2;
    const SDL_Rect target{x, y, w, h};
    SDL_RenderCopy(r, texture, nullptr, &target);
    if (label.key == 0) return;
    // keyOffset counts bytes and the key itself is one byte. In "Exit" with offset 1, the line
    // starts after the width of "E" and is as wide as "x".
    const int keyX = x + textWidth(label.text.substr(0, label.keyOffset));
    const int keyW = textWidth(label.text.substr(label.keyOffset, 1));
    const int scale = s.bar.scale;
    // The underline lies one scaled pixel below the baseline: with an ascent of 12 and scale 2 it
    // starts 14 pixels under the label's top and is 2 thick.
    fill(r, {keyX, y + TTF_FontAscent(s.font) + scale, keyW, scale}, hot ? kHotText : kText);
}

// Draws the mark as a short stroke down and a longer one up, repeated 2 * scale times, each a
// pixel lower, to give it thickness. At scale 1 the first pass runs from (cx-3, cy-1) through
// (cx-1, cy+1) to (cx+3, cy-3).
void drawCheck(SDL_Renderer* r, WindowRect item, bool hot) {
    const int s = state().bar.scale;
    const int cx = item.x + menu::kCheckColumn * s / 2;
    const int cy = item.y + item.h / 2;
    setColour(r, hot ? kHotText : kText);
    for (int t = 0; t < 2 * s; ++t) {
        SDL_RenderDrawLine(r, cx - 3 * s, cy - s + t, cx - s, cy + s + t);
        SDL_RenderDrawLine(r, cx - s, cy + s + t, cx + 3 * s, cy - 3 * s + t);
    }
}

// Needs an open popup, since bar.open indexes the popups; draw() checks that first.
void drawPopup(SDL_Renderer* r) {
    const auto& bar = state().bar;
    const WindowRect box = menu::popupRect(bar, bar.open);
    const int s = bar.scale;
    fill(r, box, kFace);
    edge(r, box, kInnerLight, kDark, s);
    // A second frame just inside the first gives the box its two-step raised border.
    edge(r, {box.x + s, box.y + s, box.w - 2 * s, box.h - 2 * s}, kLight, kShadow, s);
    const auto& items = bar.popups[bar.open].items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const WindowRect row = menu::itemRect(bar, bar.open, i);
        const bool hot = i == bar.hot;
        // Order matters: the highlight goes under the check mark and label, and the veil for a
        // disabled item goes over all three.
        if (hot) fill(r, row, kHot);
        if (items[i].checked) drawCheck(r, row, hot);
        drawLabel(r, items[i].label, row.x + menu::kCheckColumn * s, row, hot);
        if (!items[i].enabled) {
            // The face laid half over the label greys it, whatever its colour.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            fill(r, row, kGreyVeil);
            // Back to plain overwriting, so that later fills are not blended.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        }
    }
}

// The label font at the bar's size for this scale, every label measured in it.
std::string openFont(const std::string& fontFile, int scale) {
    auto& s = state();
    s.font = TTF_OpenFontIndex(fontFile.c_str(), menu::kFontPixels * scale, 0);
    if (!s.font)
        return "font " + fontFile + ": cannot open it (" + TTF_GetError() +
               "); install fonts-arphic-uming or give --font FILE";
    s.bar = menu::build(windowResources().menu);
    s.bar.scale = scale;
    // The widths come from textWidth, so the font has to be open by now; they hold for this scale
    // only.
    for (auto& popup : s.bar.popups) {
        popup.titleWidth = textWidth(popup.title.text);
        for (auto& item : popup.items) item.textWidth = textWidth(item.label.text);
    }
    return {};
}

}  // namespace

std::string open(const std::string& fontFile, int scale) {
    auto& s = state();
    // Releases the font and SDL_ttf start of an earlier open, so a repeated call leaks neither.
    close();
    if (TTF_Init() != 0) return std::string("SDL_ttf: ") + TTF_GetError();
    // Noted before the font is tried, so that close() still pairs TTF_Init with TTF_Quit when the
    // font cannot be opened.
    s.ttfStarted = true;
    return openFont(fontFile, scale);
}

std::string rescale(const std::string& fontFile, int scale) {
    auto& s = state();
    // Cache keys hold text and colour but not size, so labels of the old scale would otherwise be
    // drawn again.
    dropLabelCache();
    if (s.font) TTF_CloseFont(s.font);
    s.font = nullptr;
    return openFont(fontFile, scale);
}

void close() {
    auto& s = state();
    dropLabelCache();
    s.cacheOwner = nullptr;
    // The font goes before TTF_Quit, which may shut down the library it depends on. Pointers and
    // flags are reset, so a second close() does nothing more to them.
    if (s.font) TTF_CloseFont(s.font);
    s.font = nullptr;
    if (s.ttfStarted) TTF_Quit();
    s.ttfStarted = false;
    menu::close(s.bar);
}

menu::MenuBar& model() { return state().bar; }

TTF_Font* font() { return state().font; }

void draw(SDL_Renderer* r, int windowWidth) {
    auto& s = state();
    // No font means the bar is closed or its font failed to open, and nothing is drawn.
    if (!s.font) return;
    const auto& bar = s.bar;
    fill(r, {0, 0, windowWidth, menu::barHeight(bar)}, kFace);
    for (int i = 0; i < static_cast<int>(bar.popups.size()); ++i) {
        const WindowRect title = menu::titleRect(bar, i);
        // Shadow at the top left and light at the bottom right make the open title look pressed
        // in, the reverse of a popup's raised border.
        if (i == bar.open) edge(r, title, kShadow, kLight, bar.scale);
        drawLabel(r, bar.popups[i].title, title.x + menu::kTitlePadding * bar.scale, title, false);
    }
    // Drawn last, so the popup lies over the bar and whatever picture is already there.
    if (bar.open >= 0) drawPopup(r);
}

}  // namespace platform::menu_bar
