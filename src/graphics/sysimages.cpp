// Reading the start-up image set into the buffers it is kept in for the whole run.
#include "graphics/sysimages.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "core/run_report.h"
#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "graphics/bmp.h"
#include "graphics/pictures.h"

namespace graphics {

namespace {

// A tile keeps the first pixels of a picture of any size up to the work image; a whole
// picture (plate, wall, mask) must fit its buffer and keeps all its pixels.
enum class Kept { FirstPixels, WholePicture };

// Reads one picture of the set and keeps its pixels: 24-bit ones are converted whole into
// workImage first, 16-bit ones are copied as they are.
void keep(const std::string& name, PixelBytes bytes, std::span<uint16_t> kept, Kept how) {
    const auto path = sourcePicturePath(name);
    if (!path) return;
    const auto picture = readBmp(
        *path, bytes, how == Kept::WholePicture ? BmpTarget{kept.size()} : kWorkImageTarget);
    if (!picture) return;
    if (how == Kept::FirstPixels && picture->pixelCount() < kept.size()) {
        const std::string problem = std::to_string(picture->pixelCount()) +
                                    " pixels, fewer than the " + std::to_string(kept.size()) +
                                    " of its tile";
        platform::trace("picture %s: %s; not used", path->c_str(), problem.c_str());
        core::notePictureRefused(*path, problem);
        return;
    }
    if (bytes == PixelBytes::Sixteen) {
        copyPixels16(*picture, kept);
        return;
    }
    auto& work = bitmapState().workImage;
    convertPixels24(*picture, work);
    std::copy_n(work.begin(), std::min(kept.size(), picture->pixelCount()), kept.begin());
}

std::string numbered(const char* prefix, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d.bmp", prefix, n);
    return name;
}

}  // namespace

SysImages& sysImages() {
    static SysImages instance;
    return instance;
}

void resetSysImages() { sysImages() = SysImages{}; }

void loadsysimages() {
    auto& s = sysImages();
    for (int i = 0; i < kTileCount; ++i) {
        const size_t rows = i < kFullCommTiles ? kCommTileRows : kCommHalfTileRows;
        keep(numbered("Comm", i), PixelBytes::TwentyFour,
             std::span(s.commTiles[i]).first(kTileWidth * rows), Kept::FirstPixels);
    }
    for (int i = 0; i < kTileCount; ++i)
        keep(numbered("Mes", i), PixelBytes::TwentyFour, s.mesTiles[i], Kept::FirstPixels);
    keep("time.bmp", PixelBytes::TwentyFour, s.plateImage, Kept::WholePicture);
    keep("bg_.bmp", PixelBytes::Sixteen, s.wallImage, Kept::WholePicture);
    keep("wakumask.bmp", PixelBytes::Sixteen, s.maskImage, Kept::WholePicture);
}

namespace {
[[maybe_unused]] const bool entered = core::enterRunRecord<&sysImages>(
    "graphics.system_pictures", core::StateFloor::Graphics, resetSysImages);
}  // namespace

}  // namespace graphics
