// The kinds of picture the game draws: for each, the size it is drawn at, how its pixels are
// stored, whether black is see-through, and where it is drawn; and the files of the pictures
// this floor names, each with its kind.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/bmp.h"

namespace graphics {

// How a file's size must agree with its kind's: exactly, at most (the part repainted around
// it is that large), or any size within its buffer (the markers take the mask's).
enum class SizeRule { Exact, AtMost, WithinBuffer };

struct PictureKind {
    std::string_view name;  // as vmtool's --kind names it
    int width, height;      // the size it is drawn at (SizeRule says how strictly)
    SizeRule rule;
    PixelBytes bytes;
    bool keyed;               // black (0) is see-through
    std::string_view drawn;  // where and how the game draws it, for the author
};

inline constexpr std::array<PictureKind, 12> kPictureKinds = {{
    {"bg", 512, 320, SizeRule::Exact, PixelBytes::Sixteen, false,
     "BG n: in the main frame's opening at (64, 76), over MainWnd.bmp"},
    {"cg", 512, 384, SizeRule::Exact, PixelBytes::Sixteen, true,
     "CG n: over the background at (64, 0), standing on the screen's lower edge"},
    {"event", 640, 480, SizeRule::Exact, PixelBytes::Sixteen, false,
     "ECG n: the whole screen, the layers off"},
    {"map", 512, 320, SizeRule::Exact, PixelBytes::Sixteen, false,
     "the city map and the area maps: in the main frame like a background"},
    {"area", 256, 128, SizeRule::AtMost, PixelBytes::Sixteen, true,
     "the area menu's picture of the highlighted area: beside the list, every row twice"},
    {"marker", 32, 16, SizeRule::WithinBuffer, PixelBytes::Sixteen, true,
     "the place menu's markers on an area map: twice their height, through the mask "
     "wakumask.bmp, whose size every marker shares (at most 512 pixels)"},
    {"tile", 12, 6, SizeRule::Exact, PixelBytes::TwentyFour, false,
     "the window frames' tiles (Comm 12x6, Comm12-14 12x3, Mes 12x7) and the date plate "
     "(time.bmp, 384x23), read once at start-up"},
    {"full", 640, 480, SizeRule::Exact, PixelBytes::Sixteen, false,
     "the logo, the opening slides, the title, the closing pictures and the credits' "
     "backgrounds: the whole screen"},
    {"credit", 512, 288, SizeRule::Exact, PixelBytes::Sixteen, false,
     "the credits' pictures: at (64, 144) over their background"},
    {"icon", 32, 32, SizeRule::Exact, PixelBytes::Sixteen, true,
     "the guide's wait icon while a message waits: at (564, 24)"},
    {"frame", 536, 344, SizeRule::Exact, PixelBytes::Sixteen, false,
     "the main frame MainWnd.bmp at (52, 64) round the scene, and its two leaves "
     "(keyed, 112x128) at (24, 0) and (528, 0)"},
    {"wall", 640, 240, SizeRule::Exact, PixelBytes::Sixteen, false,
     "the wall behind the main frame (bg_.bmp; SYSTEM\\BADENDX2.BMP after a bad ending)"},
}};

// The kind of that name; nullptr when there is none.
const PictureKind* findPictureKind(std::string_view name);

// The buffer the game reads a picture of that kind into: the work image, the wall or the
// markers' mask.
BmpTarget bufferOf(const PictureKind& kind);

// One file the game reads, with the kind it is drawn as. The size and the key are the
// kind's unless the file is one with a shape of its own (a leaf of the frame, a short tile).
struct PictureSlot {
    std::string file;  // relative, as the game spells it ("SYSTEM\BG_A00As.BMP")
    const PictureKind* kind;
    int width, height;
    bool keyed;
    bool belowWorkingFolder = false;  // opened below the current folder, not sourceDir
};

PictureSlot slotOfKind(std::string file, std::string_view kind);

// The guides whose wait icons exist (the character scenarios A to G) and the icon's frames.
inline constexpr int kIconGuides = 7;
inline constexpr int kIconFrames = 3;
std::string waitIconFile(int guide, int frame);

// Every picture this floor's tables and readers name: the start-up set, the main frame, the
// backgrounds, characters, event pictures, maps, the wall, the end picture and the icons.
void addGraphicsPictureSlots(std::vector<PictureSlot>& slots);

}  // namespace graphics
