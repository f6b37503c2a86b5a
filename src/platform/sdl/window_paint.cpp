// The picture's way into the window: a whole present, or a paint of only what changed.
#include "platform/sdl/bitmap_upload.h"
#include "platform/sdl/menu_bar.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl_window {

namespace {

// Draws the picture's area over what the window shows and hands only it to the display.
// That needs the window's pixels kept between presents (the software renderer), an exact
// scale so that the area lands on whole window pixels, and no popup or box over the picture;
// otherwise the whole window is drawn again.
void redrawArea(const InvalidArea& area) {
    auto& s = ss();
    if (!s.renderer) return;
    const WindowRect p = pictureRect();
    if (!s.softwareRenderer || !exactScale(p) || menu_bar::model().open >= 0 || s.overlay) {
        redraw();
        return;
    }
    const int scale = p.h / kScreenHeight;
    const int w = area.right - area.left, h = area.bottom - area.top;
    const SDL_Rect from{area.left, area.top, w, h};
    const SDL_Rect to{p.x + area.left * scale, p.y + area.top * scale, w * scale, h * scale};
    if (SDL_RenderCopy(s.renderer, s.picture, &from, &to) != 0 ||
        SDL_RenderFlush(s.renderer) != 0 || SDL_UpdateWindowSurfaceRects(s.window, &to, 1) != 0)
        redraw();
}

// The intermediate texture at the scale asked for, made anew when the scale changed; null
// when the renderer cannot draw into a texture.
SDL_Texture* sharpTexture(int scale) {
    auto& s = ss();
    if (s.sharp && s.sharpScale == scale) return s.sharp;
    if (s.sharp) SDL_DestroyTexture(s.sharp);
    s.sharp = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_TARGET,
                                kScreenWidth * scale, kScreenHeight * scale);
    s.sharpScale = s.sharp ? scale : 0;
    if (!s.sharp) trace("sharp scale: %s; the picture is filtered straight", SDL_GetError());
    return s.sharp;
}

}  // namespace

void drawPicture(const WindowRect& p) {
    auto& s = ss();
    const SDL_Rect target{p.x, p.y, p.w, p.h};
    const int between = geometry::sharpScale(p);
    SDL_Texture* sharp = between > 0 ? sharpTexture(between) : nullptr;
    if (sharp && SDL_SetRenderTarget(s.renderer, sharp) == 0) {
        SDL_SetTextureScaleMode(s.picture, SDL_ScaleModeNearest);
        SDL_RenderCopy(s.renderer, s.picture, nullptr, nullptr);
        SDL_SetRenderTarget(s.renderer, nullptr);
        SDL_SetTextureScaleMode(sharp, SDL_ScaleModeLinear);
        SDL_RenderCopy(s.renderer, sharp, nullptr, &target);
        return;
    }
    SDL_SetTextureScaleMode(s.picture, exactScale(p) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(s.renderer, s.picture, nullptr, &target);
}

void showBits(const uint16_t* bits) {
    auto& s = ss();
    if (!s.picture) return;
    if (!uploadBitmap(s.picture, bits))
        trace("present: cannot lock the picture: %s", SDL_GetError());
    redraw();
}

void paintInvalidArea(const uint16_t* bits) {
    auto& s = ss();
    const InvalidArea area = takeInvalidArea();
    if (!s.picture || area.top >= area.bottom) return;
    if (!uploadBitmap(s.picture, bits, area.top, area.bottom))
        trace("paint: cannot lock the picture: %s", SDL_GetError());
    redrawArea(area);
}

}  // namespace platform::sdl_window
