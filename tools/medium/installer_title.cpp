// The installer's title picture: a 256-colour tile of interlaced rings that setup repeats
// over the whole screen.
#include <algorithm>
#include <cmath>

#include "medium/bmp_file.h"
#include "medium/medium_parts.h"

namespace vmtool {

bool writeInstallerTitle(const std::filesystem::path& root, std::string& problem) {
    constexpr int kWidth = 64, kHeight = 48;
    // Night blue through violet to gold, so neighbouring indices are neighbouring colours.
    std::vector<uint32_t> palette(256);
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        const int red = int(20 + 215 * t * t);
        const int green = int(24 + 170 * std::pow(t, 3));
        const int blue = int(70 + 90 * std::sin(t * 3.14159) - 40 * t);
        palette[size_t(i)] = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
    }
    std::vector<uint8_t> indices(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Rings around the tile's corners meet their copies in the neighbouring tiles.
            const double dx = std::min(x, kWidth - x), dy = std::min(y, kHeight - y);
            const double ring = std::cos(std::sqrt(dx * dx + dy * dy) * 0.45);
            const double glow = 0.5 + 0.5 * std::cos((x + y) * 3.14159 / 56);
            indices[size_t(y) * kWidth + size_t(x)] = uint8_t(std::lround((0.6 * ring * ring + 0.4 * glow) * 255));
        }
    if (writeBmp8((root / "title.bmp").string(), kWidth, kHeight, indices, palette)) return true;
    problem = "cannot write title.bmp";
    return false;
}

}  // namespace vmtool
