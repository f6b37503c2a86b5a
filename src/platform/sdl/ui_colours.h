// The colours of our own window furniture (the menu bar and the modal boxes): the grey
// face, its raised edges and the dark blue of a selection or caption.
#pragma once

#include <SDL.h>

namespace platform::ui_colours {

constexpr SDL_Color kText{0, 0, 0, 255};
constexpr SDL_Color kHotText{255, 255, 255, 255};
constexpr SDL_Color kFace{192, 192, 192, 255};
constexpr SDL_Color kLight{255, 255, 255, 255};
constexpr SDL_Color kInnerLight{223, 223, 223, 255};
constexpr SDL_Color kShadow{128, 128, 128, 255};
constexpr SDL_Color kDark{0, 0, 0, 255};
constexpr SDL_Color kHot{0, 0, 128, 255};
constexpr SDL_Color kGreyVeil{192, 192, 192, 160};

}  // namespace platform::ui_colours
