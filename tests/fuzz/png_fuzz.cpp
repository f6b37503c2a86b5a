// Fuzzes the PNG reader and the picture import behind it: arbitrary bytes decoded as a PNG,
// and whatever decodes imported as a keyed, an opaque and an own-size picture and exported
// back through the game's BMP reader.
#include <cstdint>
#include <span>
#include <string>

#include "picture_convert.h"
#include "platform/host/png_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string problem;
    const auto picture = platform::decodePng(bytes, problem);
    if (!picture) {
        if (problem.empty()) __builtin_trap();
        return 0;
    }
    if (picture->width <= 0 || picture->height <= 0 ||
        picture->width > platform::kLargestPngSide || picture->height > platform::kLargestPngSide ||
        picture->rgba.size() != static_cast<size_t>(picture->width) * picture->height * 4)
        __builtin_trap();
    for (const char* kind : {"cg", "bg", "marker", "area"}) {
        const auto slot = graphics::slotOfKind("X.BMP", kind);
        vmtool::ImportedPicture out;
        if (!vmtool::importPicture(*picture, slot, out, problem)) continue;
        platform::RgbaPicture back;
        if (!vmtool::exportPicture(out.bmp, slot, back, problem) || back.width != out.width ||
            back.height != out.height)
            __builtin_trap();
    }
    return 0;
}
