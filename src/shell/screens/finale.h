// The finale's step after the credits.
#pragma once

#include <iterator>
#include <string_view>

namespace shell {

// The closing voice of endings 0 to 7, each in the voice group of its number.
inline constexpr int kClosingVoices[] = {316, 158, 219, 275, 238, 228, 228, 50};
inline constexpr int kClosingEndings = static_cast<int>(std::size(kClosingVoices));
// The last picture of the finale, below "SYSTEM\".
inline constexpr std::string_view kFinalePicture = "OSHIMAI.BMP";

void finaleStep(int ending);

}  // namespace shell
