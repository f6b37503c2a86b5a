// The guide characters' wait icons: a small head that nods and blinks over three frames.
#include <cstdio>

#include "medium/canvas.h"
#include "medium/cast.h"
#include "medium/medium_parts.h"

namespace vmtool {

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
            paintPortrait(c, castMember(guide), kFrames[frame].face, 16, 17 + kFrames[frame].lift,
                          11.0f, false);
            char name[32];
            std::snprintf(name, sizeof name, "SYSTEM/ch%d_icn%d.bmp", guide, frame);
            if (!saveBmp16(root.string(), name, c, true, problem)) return false;
        }
    }
    return true;
}

}  // namespace vmtool
