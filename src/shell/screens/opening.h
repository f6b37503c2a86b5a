// The attract loop's steps: the maker's logo, the opening slides and the title card.
#pragma once

namespace shell {

// The maker's logo, the first picture a start shows.
constexpr const char* kLogoPicture = "KORVA.BMP";

void logoStep();
void openingStep();
void titleCardStep();

}  // namespace shell
