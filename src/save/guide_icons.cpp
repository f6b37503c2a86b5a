// The save files' icons: a small head of each guide character in her colours, which blinks
// and nods over three frames.
#include <algorithm>

#include "graphics/pixel555.h"
#include "save/save_file.h"

namespace save {

namespace {

constexpr int kSide = 16;

// Palette indices by letter: outline, hair, hair shade, skin, eye, cheek, accent, highlight,
// mouth, outfit. '.' is colour 0, the transparent one.
constexpr const char* kIndexLetters = ".ohHsecrwmb";

// The head looking ahead; the other frames change it.
// clang-format off
constexpr const char* kHead[kSide] = {
    "....oooooooo....",
    "...ohhhhhhhhorr.",
    "..ohhhhwwhhhhorr",
    ".ohhhhhhhhhhhhro",
    ".ohhhsssssshhho.",
    "ohhhsssssssshhho",
    "ohhseesssseeshho",
    "ohhseesssseeshho",
    "ohhsssssssssshho",
    "ohhcsssssssschho",
    "oHhssssmmsssshHo",
    "oHHhsssssssshHHo",
    ".oHHossssssoHHo.",
    "..oooossssoooo..",
    ".obbbbbssbbbbbo.",
    "obbbbbrrrrbbbbbo",
};
// clang-format on

struct GuideColours {
    uint32_t hair, eyes, accent, outfit;
};

// The guide characters' colours, as the demo medium paints them.
constexpr GuideColours kColours[7] = {
    {0x7A4327, 0x3F8F4E, 0xE8C04A, 0x3E6FB0}, {0x2A2630, 0x5A4A9E, 0xF2F2F2, 0xB23A48},
    {0xEAC45C, 0x2E7FC4, 0xD8344E, 0xE58FB0}, {0xB8402E, 0x7A5230, 0xF4E7C3, 0x3D8A5E},
    {0xC9CDD8, 0xA33A6A, 0x8FD0E8, 0x5B4B8A}, {0x2C3F78, 0xC98A2E, 0x3A7BD5, 0xF0EDE4},
    {0xE39AAE, 0x3C9C8C, 0x6B4AA8, 0xE5A13A},
};

// 0xRRGGBB scaled by num/den, as 5-5-5 with bit 15 clear.
uint16_t pixel555(uint32_t rgb, int num = 1, int den = 1) {
    auto channel = [&](int shift) {
        return static_cast<int>(std::min(255u, ((rgb >> shift) & 0xFF) * num / den) >> 3);
    };
    return graphics::Pixel555::pack(channel(16), channel(8), channel(0));
}

uint32_t mixWithWhite(uint32_t rgb) {
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= ((((rgb >> shift) & 0xFF) + 0xFF) / 2) << shift;
    return out;
}

using Picture = std::array<std::array<char, kSide>, kSide>;

Picture headFrame(int frame) {
    Picture p{};
    for (int y = 0; y < kSide; ++y) std::copy(kHead[y], kHead[y] + kSide, p[size_t(y)].begin());
    if (frame == 1) {  // eyes shut
        for (char& c : p[6]) c = c == 'e' ? 's' : c;
        for (char& c : p[7]) c = c == 'e' ? 'o' : c;
    }
    if (frame == 2) {  // a wider smile, one row lower
        for (int x = 6; x <= 9; ++x) p[10][size_t(x)] = 'm';
        std::rotate(p.begin(), p.end() - 1, p.end());
        p[0].fill('.');
    }
    return p;
}

GuideIcon makeIcon(const GuideColours& c) {
    GuideIcon icon;
    const uint16_t colours[] = {0,
                                pixel555(0x2A1E2A),
                                pixel555(c.hair),
                                pixel555(c.hair, 7, 10),
                                pixel555(0xFBE1CF),
                                pixel555(c.eyes),
                                pixel555(0xF4A8A8),
                                pixel555(c.accent),
                                pixel555(mixWithWhite(c.hair)),
                                pixel555(0xC04858),
                                pixel555(c.outfit)};
    for (size_t i = 0; i < std::size(colours); ++i) {
        icon.palette[2 * i] = uint8_t(colours[i]);
        icon.palette[2 * i + 1] = uint8_t(colours[i] >> 8);
    }
    const std::string_view letters = kIndexLetters;
    for (int f = 0; f < kIconFrames; ++f) {
        const Picture p = headFrame(f);
        auto& bytes = icon.frames[size_t(f)];
        // Two pixels a byte, the left one in the low four bits.
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; x += 2) {
                const auto left = letters.find(p[size_t(y)][size_t(x)]);
                const auto right = letters.find(p[size_t(y)][size_t(x + 1)]);
                bytes[size_t(y * kSide / 2 + x / 2)] = uint8_t(left | right << 4);
            }
    }
    return icon;
}

}  // namespace

const GuideIcon& guideIcon(int character) {
    static const std::array<GuideIcon, 7> icons = [] {
        std::array<GuideIcon, 7> made;
        for (size_t i = 0; i < made.size(); ++i) made[i] = makeIcon(kColours[i]);
        return made;
    }();
    return icons[size_t(std::clamp(character, 0, 6))];
}

}  // namespace save
