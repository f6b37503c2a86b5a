// The finale's step after the credits.
#pragma once

#include <string_view>

namespace shell {

// The last picture of the finale, below "SYSTEM\".
inline constexpr std::string_view kFinalePicture = "OSHIMAI.BMP";

void finaleStep(int ending);

}  // namespace shell
