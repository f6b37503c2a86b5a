// The ending credits' steps, one for each of the two credits modes.
#pragma once

#include <string>

namespace shell {

// The credits' entries and the letters of the endings they show; entry n's picture for the
// ending of a letter (0 for A) and its background, below "SYSTEM\".
inline constexpr int kCreditsEntries = 16;
inline constexpr int kCreditsLetters = 8;
std::string creditsPicture(int entry, int letter);
std::string creditsBackground(int entry);

void creditsStep(int ending);        // mode 12, ends on the end picture
void creditsFinaleStep(int ending);  // mode 13, leads to the finale

}  // namespace shell
