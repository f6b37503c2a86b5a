// Fuzzes the installer's title picture reader: any bytes are refused or give a picture whose
// rows fill it, and tiling it touches only the screen it was given.
#include <cstdint>
#include <cstdlib>

#include "setup/title_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file(data, data + size);
    auto picture = setup::parseTitlePicture(file);
    if (!picture) return 0;
    if (picture->rows.size() != size_t(picture->width) * size_t(picture->height)) std::abort();
    if (setup::tileTitle(*picture, 100, 70).size() != 100u * 70u) std::abort();
    return 0;
}
