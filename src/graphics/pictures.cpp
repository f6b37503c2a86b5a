// Picture files drawn into the bitmap through workImage, and the wall replacement.
#include "graphics/pictures.h"

#include "core/folders.h"
#include "graphics/bitmap.h"
#include "graphics/bmp.h"
#include "graphics/sysimages.h"

namespace graphics {

namespace {

// Reads a 16-bit picture into workImage; false (traced) when there is nothing to draw.
std::optional<BmpPicture> loadWorkImage(std::string_view name) {
    const auto path = sourcePicturePath(name);
    if (!path) return std::nullopt;
    auto picture = readBmp(*path, PixelBytes::Sixteen, kWorkImageTarget);
    if (picture) copyPixels16(*picture, bitmapState().workImage);
    return picture;
}

}  // namespace

std::optional<std::string> sourcePicturePath(std::string_view name) {
    std::string path = core::folders().sourceDir + "\\" + std::string(name);
    if (path.size() + 1 > core::kFolderBufferBytes) {
        platform::trace("picture %s: the path is longer than %zu bytes; not drawn", path.c_str(),
                        core::kFolderBufferBytes - 1);
        return std::nullopt;
    }
    return path;
}

void drawbmp(int x, int y, std::string_view name) {
    const auto picture = loadWorkImage(name);
    if (picture) putimage(x, y, picture->width, picture->height, false, false);
    // A missing picture still takes the capture, so the screen saved is the one shown.
    capturePending();
}

void drawbmpkey(int x, int y, std::string_view name) {
    const auto picture = loadWorkImage(name);
    if (picture) putimage(x, y, picture->width, picture->height, true, false);
}

void drawbmpkey2x(int x, int y, std::string_view name) {
    const auto picture = loadWorkImage(name);
    if (picture) putimage2x(x, y, picture->width, picture->height);
}

void loadwall(std::string_view name) {
    const auto path = sourcePicturePath(name);
    if (!path) return;
    const auto picture = readBmp(*path, PixelBytes::Sixteen, {kWallPixels});
    if (picture) copyPixels16(*picture, sysImages().wallImage);
}

}  // namespace graphics
