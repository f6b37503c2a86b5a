// The guide characters' wait icons: a small head that nods and blinks over three frames.
#include <string>

#include "medium/canvas.h"
#include "medium/cast.h"
#include "medium/medium_parts.h"

namespace vmtool {

// Writes three frames for each guide, such as SYSTEM/ch0_icn1.bmp. The first failed save ends the
// run with false, and icons saved before it stay on disk.
bool writeGuideIcons(const std::filesystem::path& root, std::string& problem) {
    struct IconFrame {
        float lift;
        Expression face;
    };
    constexpr IconFrame kFrames[3] = {
        {0, Expression::Smile}, {-1.5f, Expression::Smile}, {0, Expression::Happy}};
    for (int guide = 0; guide < kGuideCount; ++guide) {
        for (int frame = 0; frame < 3; ++frame) {
            Canvas c(32, 32, {}, 0);
            // Canvas y grows downwards, so the lift of -1.5 raises the head from 17 to 15.5. At 11
            // pixels per unit the head is about 22 of the 32 pixels wide.
            paintPortrait(c, castMember(guide), kFrames[frame].face, 16, 17 + kFrames[frame].lift,
                          11.0f, false);
            const std::string name =
                "SYSTEM/ch" + std::to_string(guide) + "_icn" + std::to_string(frame) + ".bmp";
            if (!saveBmp16(root.string(), name, c, true, problem)) return false;
        }
    }
    return true;
}

}  // namespace vmtool
