// Our own modal boxes on a software surface: a raised grey frame, a dark blue caption bar,
// black text and raised buttons; the focused button has a black rim, a held one is sunken.
#include "platform/sdl/dialog_draw.h"

#include <string>

#include "platform/sdl/ui_colours.h"

namespace platform::dialog {
namespace {

using namespace ui_colours;

// Paints a laid-out box onto a new surface the size of its frame, using filled rectangles and
// rendered text. Rectangles stay in window coordinates until fill and text subtract the canvas
// origin, so the box's own rectangles can be passed in as they are. Nothing is blended between
// layers: what is painted later covers what was there, so faces come before edges and labels last.
// layoutInFont measures with the same text routine that button uses to centre its labels.
struct Canvas {
    SDL_Surface* surface;
    int originX, originY;  // the frame's window position
};

void fill(const Canvas& c, WindowRect r, SDL_Color colour) {
    const SDL_Rect local{r.x - c.originX, r.y - c.originY, r.w, r.h};
    SDL_FillRect(c.surface, &local, SDL_MapRGBA(c.surface->format, colour.r, colour.g, colour.b, 255));
}

// The bottom and right strips are painted last, so they own the top-right and bottom-left corners
// where the strips overlap.
void edge(const Canvas& c, WindowRect r, SDL_Color topLeft, SDL_Color bottomRight, int width) {
    fill(c, {r.x, r.y, r.w, width}, topLeft);
    fill(c, {r.x, r.y, width, r.h}, topLeft);
    fill(c, {r.x, r.y + r.h - width, r.w, width}, bottomRight);
    fill(c, {r.x + r.w - width, r.y, width, r.h}, bottomRight);
}

WindowRect inset(WindowRect r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

// Text with its left edge at x, centred vertically in the row.
void text(const Canvas& c, TTF_Font* font, const std::string& utf8, int x, WindowRect row,
          SDL_Color colour) {
    if (utf8.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), colour);
    if (!rendered) return;
    // The blit takes only the position from target, hence the zero size. Text 14 high in a row 20
    // high starts 3 pixels down.
    SDL_Rect target{x - c.originX, row.y + (row.h - rendered->h) / 2 - c.originY, 0, 0};
    SDL_BlitSurface(rendered, nullptr, c.surface, &target);
    SDL_FreeSurface(rendered);
}

int textWidth(TTF_Font* font, std::string_view utf8) {
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a string_view does not promise. An empty or
    // unmeasurable text counts as 0 wide.
    const std::string z(utf8);
    if (z.empty() || TTF_SizeUTF8(font, z.c_str(), &w, &h) != 0) return 0;
    return w;
}

void button(const Canvas& c, TTF_Font* font, const Box& box, int i) {
    const int s = box.scale;
    WindowRect r = box.buttonRects[i];
    fill(c, r, kFace);
    if (i == box.focus) {
        edge(c, r, kDark, kDark, s);
        // The rim uses up the outer s pixels, so the bevel below moves inwards and the button
        // keeps its outer size.
        r = inset(r, s);
    }
    if (i == box.held) {
        edge(c, r, kShadow, kShadow, s);
    } else {
        edge(c, r, kLight, kDark, s);
        edge(c, inset(r, s), kInnerLight, kShadow, s);
    }
    // A held button's label moves right and down by one scaled pixel, along with the sunken look.
    const int shift = i == box.held ? s : 0;
    const std::string& label = box.buttons[i].label;
    const int x = r.x + (r.w - textWidth(font, label)) / 2 + shift;
    text(c, font, label, x, {r.x, r.y + shift, r.w, r.h}, kText);
}

}  // namespace

Box layoutInFont(std::string_view caption, std::string_view body, std::vector<Button> buttons,
                 int cancel, TTF_Font* font, WindowRect area, int scale) {
    const Measure measure = [font](std::string_view utf8) { return textWidth(font, utf8); };
    return layout(caption, body, std::move(buttons), cancel, measure, TTF_FontHeight(font), area,
                  scale);
}

SDL_Surface* drawBox(const Box& box, TTF_Font* font) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, box.frame.w, box.frame.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    // With the frame's corner as origin, a frame at (100, 80) has its top left pixel at (0, 0) of
    // the surface.
    const Canvas c{surface, box.frame.x, box.frame.y};
    const int s = box.scale;
    fill(c, box.frame, kFace);
    edge(c, box.frame, kInnerLight, kDark, s);
    edge(c, inset(box.frame, s), kLight, kShadow, s);
    fill(c, box.captionBar, kHot);
    text(c, font, box.caption, box.captionBar.x + 4 * s, box.captionBar, kHotText);
    for (size_t i = 0; i < box.lines.size(); ++i)
        text(c, font, box.lines[i], box.lineRects[i].x, box.lineRects[i], kText);
    for (int i = 0; i < static_cast<int>(box.buttons.size()); ++i) button(c, font, box, i);
    // The caller owns the surface and must free it.
    return surface;
}

}  // namespace platform::dialog
