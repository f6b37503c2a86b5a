// The attract loop's steps: the maker's logo, the opening slides and the title card.
#pragma once

namespace shell {

void logoStep();
void openingStep();
void titleCardStep();

}  // namespace shell
