// The attract loop's steps: the maker's logo, the opening slides and the title card.
#pragma once

#include <string_view>

namespace shell {

// The attract loop's pictures below "SYSTEM\": the logo and the title card; the slides come
// from openingSlidePicture, the first of them the title.
inline constexpr std::string_view kLogoPicture = "KORVA.BMP";
inline constexpr std::string_view kTitleCardPicture = "TITLESX.BMP";
// Slide n's picture, or an empty name past the last slide.
std::string_view openingSlidePicture(int n);

void logoStep();
void openingStep();
void titleCardStep();

}  // namespace shell
