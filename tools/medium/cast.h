// The demo's cast: how each character looks, and the portrait drawing shared by the
// character pictures and the guide icons.
#pragma once

#include "medium/canvas.h"

namespace vmtool {

enum class HairStyle { Long, Short, TwinTails, Ponytail, Bob, Wavy, Braid, Bun, Spiky };
enum class Expression { Smile, Happy, Sad, Surprised };
// Girls wear the school collar and ribbon; women a blouse with a brooch; men a shirt and tie.
enum class Look { Girl, Woman, Man };
enum class Pose { Standing, Holding, HandOnChest, Waving };

struct CastMember {
    HairStyle style;
    Rgb hair, eyes, outfit, accent, skin;
    Look look = Look::Girl;
    bool glasses = false;
};

// The seven guide characters (picture letters A to G, guide numbers 0 to 6) come first,
// then the other people of the town (letters H to L).
constexpr int kGuideCount = 7;
constexpr int kCastCount = 12;
const CastMember& castMember(int index);

// A portrait in unit coordinates mapped to the canvas: head centre at (cx, cy), one unit
// = unit pixels (the head is about two units wide). withBody adds neck, shoulders and
// outfit down to the canvas bottom, and the arms of the pose.
void paintPortrait(Canvas& canvas, const CastMember& who, Expression expression, float cx, float cy,
                   float unit, bool withBody, Pose pose = Pose::Standing);

}  // namespace vmtool
